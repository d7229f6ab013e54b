program confindex(output);
{ The index type of a conformant array schema written out instead of
  named by a type identifier (ISO 7185 6.6.3.7.1). }
procedure fill(var a: array [l..h: 1..10] of integer);
begin end;
begin
end.
