program undefchar(output);
{ 6.7.1: an undefined char given to ord. }
var c: char;
  n: integer;
begin
  writeln('before');
  n := ord(c);
  writeln('not detected', n)
end.
