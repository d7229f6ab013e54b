program undefindex(output);
{ 6.7.1: an undefined index. }
var a: array [1..3] of integer;
  i: integer;
begin
  a[1] := 1; a[2] := 2; a[3] := 3;
  writeln('before');
  writeln(a[i]:1);
  writeln('not detected')
end.
