program procconfgroup(output);
{ A procedure given to a procedural parameter whose conformant array
  parameters are grouped otherwise: one group shares one pair of bounds,
  two groups have two, so the lists are not congruent (ISO 7185 6.6.3.6). }
var x, y: array [1..3] of integer;
procedure q(procedure r(var a, b: array [l..h: integer] of integer));
begin r(x, y) end;
procedure s(var a: array [l..h: integer] of integer;
            var b: array [l2..h2: integer] of integer);
begin a[l] := h2 end;
begin
  q(s)
end.
