program setassign(output);
{ 6.8.2.2: a set assigned to a set variable of a narrower base type, with
  a member outside it. }
var wide: set of 0..20;
  narrow: set of 1..10;
begin
  wide := [1, 5, 15];
  writeln('before');
  narrow := wide;
  writeln('not detected')
end.
