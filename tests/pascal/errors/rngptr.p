program rngptr(output);
{ 6.8.2.2: the variable of a pointer to a subrange assigned outside it. }
type small = 1..3;
var p: ^small;
begin
  new(p);
  p^ := 3;
  writeln('before');
  p^ := p^ + 1;
  writeln('not detected')
end.
