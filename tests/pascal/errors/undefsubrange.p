program undefsubrange(output);
{ 6.7.1: an undefined subrange variable compared. }
var m: 1..12;
begin
  writeln('before');
  if m > 6 then writeln('second half');
  writeln('not detected')
end.
