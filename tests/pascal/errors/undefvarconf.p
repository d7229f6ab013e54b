program undefvarconf(output);
{ 6.7.1: a variable conformant array parameter with an undefined
  component that the routine reads. }
var v: array [1..3] of char;
procedure show(var a: array [lo..hi: integer] of char);
var i: integer;
begin
  for i := lo to hi do writeln(a[i])
end;
begin
  v[1] := 'a'; v[2] := 'b';
  writeln('before');
  show(v)
end.
