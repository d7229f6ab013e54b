program bigframe(output);
{ A routine whose locals take more than any stack: found before its frame
  is entered, at the routine's line. }
procedure big(n: integer);
var a: array [1..160000000] of integer;
begin
  a[1] := n; a[160000000] := 2;
  writeln(a[1] + a[160000000])
end;
begin
  writeln('before');
  big(1)
end.
