program main(output);
import arith;
{ A program that uses the routines of a module. }
var k: integer;
begin
  k := cube(3);
  twice(k);
  writeln(k:1, ' ', cube(-2):1)
end.
