program strwriteparam(output);
{ 6.7.1: a string variable parameter written whole, one of its characters
  undefined. }
type name = packed array [1..3] of char;
var n: name;
procedure show(var s: name);
begin
  writeln(s)
end;
begin
  n[1] := 'a'; n[3] := 'c';
  writeln('before');
  show(n);
  writeln('not detected')
end.
