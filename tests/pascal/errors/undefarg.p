program undefarg(output);
{ 6.6.3.2: a value parameter given the value of an undefined component of
  an array. }
var a: array [1..3] of char;
procedure show(c: char);
begin
  writeln(c)
end;
begin
  a[1] := 'x';
  writeln('before');
  show(a[2]);
  writeln('not detected')
end.
