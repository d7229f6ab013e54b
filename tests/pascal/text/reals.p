program reals(output);
{ Reals written to a text file in several forms and read back across line
  ends; integers read as reals. }
var f: text; x, y, z: real; i: integer;
begin
  rewrite(f);
  writeln(f, 1.5:6:2, -0.25:8:3);
  writeln(f, 12);
  writeln(f, '  3.75e2   -1E-2');
  reset(f);
  read(f, x, y, z); writeln(x:6:2, y:8:3, z:6:1);
  read(f, x); read(f, y);
  writeln(x:8:2, y:8:3, eof(f):6);
  readln(f); writeln(eof(f):5);
  i := trunc(x) div 25; writeln(i:1)
end.
