program infile(input, output);
{ read and eof naming input explicitly, and input's buffer variable. }
var c: char; n: integer;
begin
  writeln(input^);
  read(input, n); writeln(n:1);
  get(input); writeln(input^);
  read(input, c, c); writeln(c, eoln(input):5);
  readln(input); writeln(eof(input):5)
end.
