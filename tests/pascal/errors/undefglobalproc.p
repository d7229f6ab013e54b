program undefglobalproc(output);
{ 6.7.1: a global read in a procedure called before the main program
  assigns it. }
var scale: real;
function scaled(x: real): real;
begin
  scaled := x * scale
end;
begin
  writeln('before');
  writeln(scaled(2.0):4:1);
  scale := 1.0;
  writeln('not detected')
end.
