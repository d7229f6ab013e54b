program buffer(output);
{ The buffer variable of a file at its end. }
var f: file of integer; i: integer;
begin
  rewrite(f); write(f, 1); reset(f); get(f);
  writeln('before');
  i := f^
end.
