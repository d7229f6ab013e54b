program index(output);
{ An array index outside the index type. }
var a: array[1..5] of integer; i: integer;
begin
  i := 5; a[i] := 1;
  writeln('before');
  i := i + 1;
  a[i] := 2
end.
