program readrangeloop(input, output);
{ 6.6.5.2: numbers read in a loop into a subrange variable, the last
  outside it. }
var d: 1..9;
  i, s: integer;
begin
  s := 0;
  for i := 1 to 9 do begin read(d); s := s + d end;
  writeln(s:1);
  writeln('before');
  read(d);
  writeln('not detected')
end.
