program chrover(output);
{ 6.6.6.4: chr of a value that is no character's ordinal number. }
var n: integer;
  c: char;
begin
  n := 255;
  c := chr(n);
  writeln('before');
  c := chr(n + 1);
  writeln('not detected')
end.
