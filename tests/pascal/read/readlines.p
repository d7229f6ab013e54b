program readlines(input, output);
{ readln reads its variables, then drops the rest of the line; readln alone
  skips a line. }
var a, b: integer; c: char;
begin
  readln(a);
  readln;
  readln(b, c);
  read(c);
  writeln(a:1, ' ', b:1, ' [', c, ']')
end.
