program chrloop(output);
{ 6.6.6.4: chr in a loop that passes the last character. }
var i: integer;
  c: char;
begin
  writeln('before');
  for i := 250 to 260 do c := chr(i);
  writeln('not detected')
end.
