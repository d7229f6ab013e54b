program undefreadnum(output);
{ 6.7.1: a number read into one variable, another one used. }
var t: text;
  a, b: integer;
begin
  rewrite(t);
  writeln(t, '4');
  reset(t);
  read(t, a);
  writeln('before');
  writeln(a + b:1);
  writeln('not detected')
end.
