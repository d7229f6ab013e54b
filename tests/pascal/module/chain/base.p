module base;
{ The bottom of a chain of imports. }
function inc(n: integer): integer;
begin inc := n + 1 end;
end.
