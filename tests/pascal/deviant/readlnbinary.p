program readlnbinary(output);
{ readln on a file of integer: only a text file has lines (ISO 7185 6.9.2). }
var f: file of integer; i: integer;
begin
  rewrite(f); write(f, 1); reset(f);
  readln(f, i)
end.
