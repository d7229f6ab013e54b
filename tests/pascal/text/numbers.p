program numbers(output);
{ Numbers written to a text file and read back: read skips blanks and line
  ends before each number; readln drops the rest of a line. }
var f: text; i, j, k: integer; r: real; c: char;
begin
  rewrite(f);
  writeln(f, 12:4, -7:4);
  writeln(f, '   ', 3:1);
  writeln(f, 2.5:6:2, ' tail');
  writeln(f, 100:1, 'x');
  reset(f);
  read(f, i, j, k); writeln(i:1, ' ', j:1, ' ', k:1, ' ', eoln(f):5);
  read(f, r); readln(f); writeln(r:4:2);
  read(f, i); read(f, c); writeln(i:1, c, eoln(f):5)
end.
