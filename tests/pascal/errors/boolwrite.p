program boolwrite(output);
{ 6.7.1: an undefined boolean field written. }
var r: record ok: boolean; n: integer end;
begin
  r.n := 1;
  writeln('before');
  writeln(r.ok);
  writeln('not detected')
end.
