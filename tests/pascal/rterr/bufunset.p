program bufunset(output);
{ The buffer variable of a file never reset or rewritten, used before it
  was assigned: its value is undefined, as after rewrite. }
var f: file of integer; i: integer;
begin
  writeln('before');
  i := f^;
  writeln(i)
end.
