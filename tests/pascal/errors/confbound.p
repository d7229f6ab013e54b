program confbound(output);
{ 6.6.3.8: a conformant array parameter whose schema's bound type does not
  hold the bounds of the conformant array passed on. }
type index = 1..10;
var v: array [0..5] of real;
procedure sum(var a: array [lo..hi: index] of real);
begin
  a[lo] := 0.0
end;
procedure pass(var b: array [l..h: integer] of real);
begin
  sum(b)
end;
begin
  writeln('before');
  pass(v);
  writeln('not detected')
end.
