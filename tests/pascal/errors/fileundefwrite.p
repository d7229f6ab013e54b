program fileundefwrite(output);
{ 6.7.1: an undefined real written to a file of real. }
var f: file of real;
  x: real;
begin
  rewrite(f);
  writeln('before');
  write(f, x);
  writeln('not detected')
end.
