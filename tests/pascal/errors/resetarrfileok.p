program resetarrfileok(output);
{ An array of files each written, reset and read. }
var files: array [1..3] of text;
  i, n: integer;
begin
  for i := 1 to 3 do begin rewrite(files[i]); writeln(files[i], i:1) end;
  for i := 1 to 3 do begin reset(files[i]); read(files[i], n); write(n:1) end;
  writeln
end.
