program lnneg(output);
{ 6.6.6.2: ln of a negative integer, in a nested routine. }
procedure outer;
var n: integer;
  procedure inner;
  begin
    writeln(ln(n):6:2)
  end;
begin
  n := -3;
  inner
end;
begin
  writeln('before');
  outer;
  writeln('not detected')
end.
