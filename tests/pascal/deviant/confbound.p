program confbound(output);
{ A bound identifier of a conformant array used as a constant in a type
  (ISO 7185 6.6.3.7.1): its value is known only at the call. }
procedure copy(a: array [l..h: integer] of integer);
var b: array [1..h] of integer;
begin end;
begin
end.
