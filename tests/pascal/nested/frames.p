program frames(output);
{ A nested routine reaches the variables of the call of its enclosing
  routine that it belongs to, also under recursion. }
procedure rec(n: integer);
var mine: integer;
  procedure show; begin write(n:1, '=', mine:1, ' ') end;
  procedure deeper; begin if n > 0 then rec(n - 1); show end;
begin
  mine := n * 10;
  deeper
end;
begin
  rec(3); writeln
end.
