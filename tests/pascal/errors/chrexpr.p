program chrexpr(output);
{ 6.6.6.4: chr of a sum beyond the last character, inside ord. }
var c: char;
  n: integer;
begin
  c := 'z';
  writeln('before');
  n := ord(chr(ord(c) + 200));
  writeln('not detected')
end.
