module middle;
import base;
{ A module that imports another. }
function inc2(n: integer): integer;
begin inc2 := inc(inc(n)) end;
end.
