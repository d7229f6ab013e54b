program idxconst(output);
{ 6.5.3.2: a constant index outside the index type. }
var a: array [1..3] of char;
begin
  a[1] := 'a';
  writeln('before');
  a[4] := 'd';
  writeln('not detected')
end.
