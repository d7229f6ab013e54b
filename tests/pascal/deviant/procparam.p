program procparam(output);
{ A procedure given to a procedural parameter of another parameter list. }
procedure q(a: integer); begin end;
procedure p(procedure r(c: char)); begin r('x') end;
begin
  p(q)
end.
