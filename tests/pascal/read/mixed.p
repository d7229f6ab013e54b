program mixed(input, output);
{ A number, then the character right after it; eoln and eof of standard
  input between reads. }
var i: integer; c: char; x: real;
begin
  read(i, c); writeln(i:1, '[', c, ']');
  read(i); read(c); writeln(i:1, '[', c, ']', eoln:5);
  read(x, c); writeln(x:5:2, '[', c, ']');
  readln; writeln(eoln:5, ' ', eof:5);
  readln; writeln(eof:5)
end.
