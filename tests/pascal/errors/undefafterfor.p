program undefafterfor(output);
{ 6.8.3.9: the control variable of a for statement that did not run is
  undefined after it, though it held a value before. }
var i: integer;
begin
  i := 5;
  for i := 1 to 0 do writeln(i:1);
  writeln('before');
  writeln(i:1);
  writeln('not detected')
end.
