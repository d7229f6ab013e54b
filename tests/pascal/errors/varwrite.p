program varwrite(output);
{ 6.5.3.3: a field of an inactive variant assigned. }
type kind = (int, ch);
  cell = record
    case k: kind of
      int: (i: integer);
      ch: (c: char)
  end;
var x: cell;
begin
  x.k := int;
  writeln('before');
  x.c := 'q';
  writeln('not detected')
end.
