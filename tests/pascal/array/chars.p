program chars(output);
{ Packed arrays of char with index 1..n are strings: assigned from string
  constants of the same length, compared, written. }
type name = packed array[1..5] of char;
var a, b: name; i: integer;
begin
  a := 'apple'; b := 'apply';
  writeln(a, ' ', b, ' ', a < b:5, ' ', a = b:5, ' ', a <> b:5, ' ', a > b:5);
  b := a; writeln(a = b:5, ' ', a <= b:5, ' ', a >= b:5);
  b[5] := 'a'; writeln(b, ' ', b < a:5);
  a := 'Zebra'; b := 'zebra'; writeln(a < b:5);
  writeln(a = 'Zebra':5, ' ', 'Zebra' = a:5, ' ', a < 'Zebrb':5);
  for i := 5 downto 1 do write(a[i]);
  writeln;
  writeln(a:7, '|', a:3, '|')
end.
