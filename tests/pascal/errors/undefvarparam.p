program undefvarparam(output);
{ 6.7.1: a variable parameter stands for an undefined variable, and the
  routine reads it. }
var total: integer;
procedure addto(var acc: integer; n: integer);
begin
  acc := acc + n
end;
begin
  writeln('before');
  addto(total, 5);
  writeln('not detected')
end.
