{ Writing to a text file: the default widths, fields wider and narrower
  than the value for each type, the floating-point and the fixed form of
  reals with their rounding, and reading numbers across line ends. }
program textio(input, output);
var
  i, j: integer;
  r: real;
  c: char;
  s: packed array [1..4] of char;
begin
  writeln('[', 42, '][', -42, '][', 0, ']');
  writeln('[', 42:5, '][', -42:5, '][', 12345:3, '][', -7:1, ']');
  writeln('[', 'x', '][', 'x':3, '][', true, '][', false, '][', true:6, '][', false:3, ']');
  s := 'abcd';
  writeln('[', s, '][', s:6, '][', s:2, '][', 'hi':1, ']');
  writeln('[', 1.0, '][', -1.5, '][', 0.0, ']');
  writeln('[', 123.456:12, '][', -0.000123:9, '][', 2.5:1, ']');
  writeln('[', 3.14159:8:3, '][', -3.14159:1:2, '][', 0.25:4:1, '][', 0.125:5:2, '][', -0.125:1:2, '][', 9.96:3:1, ']');
  writeln('[', 2.675:1:2, '][', 1e10:1:1, '][', 1.23456789e-5:12:9, ']');
  writeln('[', maxint, '][', -maxint:21, ']');
  read(i, j, r);
  readln(c);
  writeln(i + j:1, ' ', r:4:1, ' [', c, ']');
  { an empty line: its line end reads as a blank }
  writeln(eoln);
  read(c);
  writeln('[', c, '] ', eoln, ' ', eof);
  readln(i);
  writeln(i:1, ' ', eof)
end.
