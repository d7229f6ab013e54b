program putbufafter(output);
{ 6.6.5.2: after put the buffer variable is undefined again; a second put
  without assigning it. }
var f: file of char;
begin
  rewrite(f);
  f^ := 'a';
  put(f);
  writeln('before');
  put(f);
  writeln('not detected')
end.
