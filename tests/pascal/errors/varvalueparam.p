program varvalueparam(output);
{ 6.5.3.3: a copy passed by value keeps its tag; the routine reads the
  inactive variant of the copy. }
type kind = (int, ch);
  cell = record
    case k: kind of
      int: (i: integer);
      ch: (c: char)
  end;
var x: cell;
function code(v: cell): integer;
begin
  code := ord(v.c)
end;
begin
  x.k := int;
  x.i := 65;
  writeln('before');
  writeln(code(x):1)
end.
