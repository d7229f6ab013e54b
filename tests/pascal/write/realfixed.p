program realfixed(output);
{ x:w:d writes the fixed-point form with d decimals, in w places or as
  many as it needs; an exact half is rounded away from zero. }
var r: real;
begin
  r := 3.14159; writeln(r:8:3, '|');
  r := -0.5; writeln(r:6:1, '|');
  r := 0.125; writeln(r:1:2, '|', -r:1:2, '|');
  r := 0.375; writeln(r:6:2, '|');
  r := 1234.5; writeln(r:3:1, '|');
  r := 99.96; writeln(r:5:1, '|');
  r := 1e10; writeln(r:1:2, '|');
  r := -12.375; writeln(r:10:2, '|');
  r := 0; writeln(r:5:2, '|');
  r := 1 / 3; writeln(r:1:10, '|');
  r := 7; writeln(r:4:1, '|', r / 2:4:1, '|')
end.
