program putinspect(output);
{ 6.6.5.2: put on a file being inspected. }
var f: file of char;
begin
  rewrite(f);
  write(f, 'a');
  reset(f);
  writeln('before');
  f^ := 'b';
  put(f);
  writeln('not detected')
end.
