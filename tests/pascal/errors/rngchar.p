program rngchar(output);
{ 6.8.2.2: a subrange of char assigned a char outside it, from a pointer. }
type digitchar = '0'..'9';
var p: ^char;
  d: digitchar;
begin
  new(p);
  p^ := 'x';
  writeln('before');
  d := p^;
  writeln('not detected')
end.
