program varwith(output);
{ 6.5.3.3: through a with statement on a pointer, a field of the other
  variant assigned. }
type kind = (num, txt);
  item = record
    case k: kind of
      num: (n: integer);
      txt: (t: char)
  end;
var p: ^item;
begin
  new(p);
  with p^ do begin
    k := txt;
    t := 'a';
    writeln('before');
    n := 3
  end;
  writeln('not detected')
end.
