program readrangechar(input, output);
{ 6.6.5.2: read of a char outside the subrange of the variable. }
var c: 'a'..'m';
begin
  read(c);
  writeln('before');
  read(c);
  writeln('not detected')
end.
