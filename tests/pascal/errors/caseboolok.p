program caseboolok(output);
{ A case statement on a boolean with both labels, and one whose labels
  name every value of an enumerated type. }
type e = (x, y);
var b: boolean;
  v: e;
begin
  b := true;
  v := y;
  case b of
    true: write('yes');
    false: write('no')
  end;
  write(' ');
  case v of
    x: writeln('yes');
    y: writeln('no')
  end
end.
