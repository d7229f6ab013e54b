program readnewfile(output);
{ 6.6.5.2: read from a file in a variable made by new, never reset. }
type box = record f: file of char end;
var p: ^box;
  c: char;
begin
  new(p);
  writeln('before');
  read(p^.f, c);
  writeln('not detected')
end.
