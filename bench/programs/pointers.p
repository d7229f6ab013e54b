program pointers(output);
{ Pointers: binary trees built with new and freed with dispose, many times. }
type tree = ^node; node = record left, right: tree; value: integer end;
var depth, i, s, round: integer; t: tree;
function make(d: integer): tree;
var p: tree;
begin
  new(p); p^.value := d;
  if d = 0 then begin p^.left := nil; p^.right := nil end
  else begin p^.left := make(d - 1); p^.right := make(d - 1) end;
  make := p
end;
function check(p: tree): integer;
begin
  if p^.left = nil then check := 1 else check := 1 + check(p^.left) + check(p^.right)
end;
procedure free(p: tree);
begin if p^.left <> nil then begin free(p^.left); free(p^.right) end; dispose(p) end;
begin
  s := 0;
  for round := 1 to 80 do
  begin
    depth := 16;
    t := make(depth);
    for i := 1 to 2 do s := (s + check(t)) mod 1000003;
    free(t)
  end;
  writeln('checksum ', s:1)
end.
