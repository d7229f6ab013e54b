program local(output);
{ A file local to a routine exists for each call afresh; files as var
  parameters and as components of a record. }
type ints = file of integer;
  holder = record count: integer; data: ints end;
var h: holder; i: integer;
function squares(n: integer): integer;
var f: file of integer; k, s: integer;
begin
  rewrite(f);
  for k := 1 to n do write(f, k * k);
  reset(f); s := 0;
  while not eof(f) do begin read(f, k); s := s + k end;
  squares := s
end;
procedure fill(var g: ints; n: integer);
var k: integer;
begin rewrite(g); for k := n downto 1 do write(g, k) end;
begin
  writeln(squares(3):1, ' ', squares(4):1);
  fill(h.data, 4); h.count := 0;
  reset(h.data);
  while not eof(h.data) do begin read(h.data, i); h.count := h.count + i end;
  writeln(h.count:1)
end.
