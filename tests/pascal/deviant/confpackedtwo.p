program confpackedtwo(output);
{ A packed conformant array schema with two index types, each with its
  pair of bounds (ISO 7185 6.6.3.7.1): only the last schema may be packed. }
procedure show(a: packed array [l..h: integer; m..n: integer] of char);
begin end;
begin
end.
