program forfinal(output);
{ 6.8.3.9: the final value outside the type of the control variable, a
  local of a procedure. }
procedure run(last: integer);
var c: 'a'..'e';
begin
  for c := 'a' to chr(last) do write(c);
  writeln
end;
begin
  writeln('before');
  run(ord('f'));
  writeln('not detected')
end.
