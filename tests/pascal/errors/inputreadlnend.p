program inputreadlnend(input, output);
{ 6.9.2: readln of an input whose one line has been read. }
var c: char;
begin
  read(c);
  writeln(c);
  readln;
  writeln('before');
  readln;
  writeln('not detected')
end.
