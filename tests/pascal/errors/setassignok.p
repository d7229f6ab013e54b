program setassignok(output);
{ The same assignment with the members within the narrower base type. }
var wide: set of 0..20;
  narrow: set of 1..10;
begin
  wide := [1, 5, 10];
  narrow := wide;
  writeln(10 in narrow)
end.
