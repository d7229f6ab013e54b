program once(output);
{ The bounds are evaluated once, before the first turn: changing what they
  were computed from does not change the number of turns. }
var i, lo, hi, n, calls: integer;
function limit: integer; begin calls := calls + 1; limit := 4 end;
begin
  lo := 1; hi := 5; n := 0;
  for i := lo to hi do begin hi := hi + 1; lo := lo + 1; n := n + 1 end;
  writeln(n:1, ' ', hi:1);
  calls := 0; n := 0;
  for i := 1 to limit do n := n + 1;
  writeln(n:1, ' ', calls:1)
end.
