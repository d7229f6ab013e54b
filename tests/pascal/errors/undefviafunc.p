program undefviafunc(output);
{ 6.7.1: a function returns the value of a global that was never
  assigned. }
var limit: integer;
function getlimit: integer;
begin
  getlimit := limit
end;
begin
  writeln('before');
  writeln(getlimit:1)
end.
