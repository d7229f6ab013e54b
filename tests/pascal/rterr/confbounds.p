program confbounds(output);
{ A conformant array passed on to a schema whose bound type is narrower
  than its own: its bounds lie outside the schema's bound type. }
type small = 1..5;
var v: array [0..3] of integer;
procedure inner(var a: array [lo..hi: small] of integer);
begin a[lo] := 1 end;
procedure outer(var a: array [lo..hi: integer] of integer);
begin
  writeln('before');
  inner(a)
end;
begin
  outer(v)
end.
