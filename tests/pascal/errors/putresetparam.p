program putresetparam(output);
{ 6.6.5.2: put on a file, given as a variable parameter, that is being
  read. }
type chars = file of char;
var f: chars;
procedure add(var g: chars; c: char);
begin
  g^ := c;
  put(g)
end;
begin
  rewrite(f);
  add(f, 'a');
  reset(f);
  writeln('before');
  add(f, 'b');
  writeln('not detected')
end.
