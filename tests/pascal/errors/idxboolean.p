program idxboolean(output);
{ 6.5.3.2: an array indexed by a subrange of integer from a function
  result. }
var a: array [1..3] of boolean;
function pick(n: integer): integer;
begin
  pick := n * 2
end;
begin
  a[1] := true; a[2] := false; a[3] := true;
  writeln('before');
  if a[pick(2)] then writeln('yes');
  writeln('not detected')
end.
