program eolnbinary(output);
{ eoln of a file of char, which is not a text file (ISO 7185 6.6.6.5). }
var f: file of char;
begin
  rewrite(f); write(f, 'a'); reset(f);
  writeln(eoln(f))
end.
