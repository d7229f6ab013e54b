module store;
{ Variables large enough to be held off the static data (more than
  16 MiB), exported. }
const size = 3000000;
var cells: array [1..size] of integer;
  marks: packed array [1..size] of boolean;
  used: integer;
procedure put(v: integer);
begin used := used + 1; cells[used] := v; marks[used] := odd(v) end;
end.
