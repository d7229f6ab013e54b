program forfinalok(output);
{ Bounds outside the control variable's type in a for statement whose
  body does not run are no error; those within are used. }
var c: 'a'..'e';
  d: 1..7;
  n: integer;
begin
  for c := 'a' to 'e' do write(c);
  writeln;
  n := 0;
  for d := 3 to n do write(d:1);
  writeln('end')
end.
