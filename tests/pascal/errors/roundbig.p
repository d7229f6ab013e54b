program roundbig(output);
{ 6.6.6.3: round of a real beyond the integer range, from a record field. }
var r: record v: real end;
  n: integer;
begin
  r.v := 9.3e18;
  writeln('before');
  n := round(r.v);
  writeln('not detected')
end.
