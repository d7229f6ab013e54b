program idxloop(output);
{ 6.5.3.2: a loop that runs one past the end of an array. }
var a: array [1..10] of integer;
  i: integer;
begin
  writeln('before');
  i := 0;
  while i <= 10 do begin
    i := i + 1;
    a[i] := 0
  end;
  writeln('not detected')
end.
