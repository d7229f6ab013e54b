program evalonce(output);
{ A function with a side effect is called once for each place it is
  named; operands whose order could be seen are kept apart. }
var calls, a, b: integer;
function next: integer; begin calls := calls + 1; next := calls end;
begin
  calls := 0;
  a := next; b := next;
  writeln(a:1, ' ', b:1, ' ', calls:1);
  a := next * 10; writeln(a:1, ' ', calls:1);
  if next > 0 then writeln(calls:1)
end.
