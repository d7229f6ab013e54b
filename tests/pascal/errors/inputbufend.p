program inputbufend(input, output);
{ 6.6.5.2: the buffer variable of input at its end. }
var c: char;
begin
  readln;
  writeln('before');
  c := input^;
  writeln('not detected')
end.
