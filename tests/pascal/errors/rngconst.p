program rngconst(output);
{ 6.8.2.2: a constant outside the subrange of the variable it is assigned
  to (seen at translation, an error when it runs). }
var m: 1..12;
begin
  m := 1;
  writeln('before');
  m := 13;
  writeln('not detected')
end.
