program realfloat(output);
{ x:w writes the floating-point form in w places (9 at least), with w - 8
  digits after the point. }
var r: real;
begin
  r := 3.14;
  writeln(r:9, '|', r:12, '|', r:1, '|', -r:10, '|');
  r := 2.5; writeln(r:9, '|');
  r := 0.000123; writeln(r:15, '|');
  r := 9.99; writeln(r:9, '|');
  r := 1e300; writeln(r:11, '|');
  r := -1.5e-10; writeln(r:22, '|');
  r := 1; writeln(r:30, '|');
  r := 0; writeln(r:10, '|')
end.
