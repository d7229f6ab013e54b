program bufonly(output);
{ Files of records and arrays reached only through their buffer variables:
  no variable of the component types is declared. }
type rec = record k: integer; s: packed array[1..2] of char end;
  triple = array[1..3] of real;
var f: file of rec; n: integer;
procedure local;
var g: file of triple;
begin
  rewrite(g); g^[2] := 1.5; put(g);
  reset(g); writeln(g^[2]:4:1)
end;
begin
  rewrite(f);
  for n := 1 to 3 do begin
    with f^ do begin k := n * 11; s := 'ab' end;
    put(f)
  end;
  reset(f);
  while not eof(f) do
    begin with f^ do write(k:3, s); get(f) end;
  writeln;
  local
end.
