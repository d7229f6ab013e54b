program resetarrfile(output);
{ 6.6.5.2: reset of a component of an array of files, the others
  written. }
var files: array [1..3] of text;
  i: integer;
begin
  for i := 1 to 3 do
    if i <> 2 then begin rewrite(files[i]); writeln(files[i], i:1) end;
  writeln('before');
  for i := 1 to 3 do reset(files[i]);
  writeln('not detected')
end.
