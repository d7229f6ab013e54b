program layout(input, output);
{ read and readln over every layout of the input: blanks and tabs before
  numbers, empty lines and lines of blanks crossed by read of a number,
  signs and exponents, the blank read as a character at a line end, eoln
  and eof at the start, middle and end of lines, and a last line without
  its line end, read as if it had one. }
var i, j, k, n: integer; x, y: real; c, d: char;
  function b(v: boolean): integer; begin b := ord(v) end;
begin
  read(i, j); writeln(i:1, ' ', j:1, ' ', b(eoln):1);
  read(c); writeln('[', c, '] ', b(eoln):1, ' ', ord(input^):1);
  readln; writeln(b(eoln):1, ' ', b(eof):1);
  readln;
  read(k); writeln(k:1);
  read(x, y); writeln(x:8:3, ' ', y:8:3);
  readln(c, d); writeln('[', c, d, ']');
  read(x); writeln(x:10:4); read(x); writeln(x:10:4); read(x); writeln(x:12:1);
  readln;
  n := 0;
  while not eoln do begin read(c); n := n + 1 end;
  writeln(n:1, ' ', b(eoln):1, ' ', b(input^ = ' '):1);
  readln;
  writeln(b(eoln):1, ' ', b(eof):1);
  read(c); writeln(ord(c):1, ' ', b(eoln):1);
  readln;
  read(i); writeln(i:1, ' ', b(eoln):1, ' ', b(eof):1);
  readln; writeln(b(eof):1)
end.
