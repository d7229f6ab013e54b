program paramsections(output);
{ A procedure given to a procedural parameter whose value parameters are
  grouped otherwise, a, b: integer against a: integer; b: integer: the
  parameter lists have different numbers of sections, so they are not
  congruent (ISO 7185 6.6.3.6). }
procedure q(procedure r(a, b: integer));
begin r(1, 2) end;
procedure s(a: integer; b: integer);
begin writeln(a:1, ' ', b:1) end;
begin
  q(s)
end.
