program notreadfunc(output);
{ 6.6.5.2: read, in a function, from a file that is being written. }
var f: file of integer;
function first: integer;
var n: integer;
begin
  read(f, n);
  first := n
end;
begin
  rewrite(f);
  write(f, 1);
  writeln('before');
  writeln(first:1)
end.
