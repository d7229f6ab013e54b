program realround(output);
{ The fixed-point form rounds the real's own value: 2.675 and 1.005 lie
  just below their halves as binary reals, 0.375 and 2.5 are halves. }
var r: real;
begin
  r := 2.675; writeln(r:1:2, '|');
  r := 1.005; writeln(r:1:2, '|');
  r := 0.375; writeln(r:1:2, '|');
  r := 2.5; writeln(r:4:1, '|', -r:5:1, '|');
  r := 1.25; writeln(r:1:1, '|', -r:1:1, '|')
end.
