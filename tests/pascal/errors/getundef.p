program getundef(output);
{ 6.6.5.2: get of a file never reset. }
var f: file of integer;
begin
  writeln('before');
  get(f);
  writeln('not detected')
end.
