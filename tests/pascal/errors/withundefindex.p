program withundefindex(output);
{ 6.7.1: an undefined index selecting the record of a with statement. }
var a: array [1..4] of record f: integer end;
  k: integer;
begin
  writeln('before');
  with a[k] do
    f := 1;
  writeln('not detected')
end.
