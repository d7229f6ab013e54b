program varproc(output);
{ 6.5.3.3: a routine reads a field of the inactive variant of a variable
  parameter. }
type kind = (int, ch);
  cell = record
    case k: kind of
      int: (i: integer);
      ch: (c: char)
  end;
var x: cell;
procedure show(var v: cell);
begin
  writeln('before');
  writeln(v.i:1)
end;
begin
  x.k := ch;
  x.c := 'z';
  show(x)
end.
