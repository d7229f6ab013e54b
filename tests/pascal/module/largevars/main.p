program main(output);
import store;
{ A program that uses a module's large variables and its own. }
var own: array [1..3000000] of integer; k, odds: integer;
begin
  used := 0; cells[size] := 7;
  for k := 1 to 10 do put(k * k);
  own[3000000] := cells[10];
  odds := 0;
  for k := 1 to used do if marks[k] then odds := odds + 1;
  writeln(used:1, ' ', cells[3]:1, ' ', own[3000000]:1, ' ', odds:1, ' ', cells[size]:1)
end.
