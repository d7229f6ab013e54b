program tbuf(output);
{ The buffer variable of a text file: a blank at a line end, where eoln is
  true; get moves past the line end to the next line. }
var f: text; c: char;
begin
  rewrite(f); writeln(f, 'ab'); writeln(f, 'c'); reset(f);
  writeln('[', f^, '] ', eoln(f):5);
  get(f); writeln('[', f^, '] ', eoln(f):5);
  get(f); writeln('[', f^, '] ', eoln(f):5);
  get(f); writeln('[', f^, '] ', eoln(f):5);
  read(f, c); writeln('[', c, '] ', eoln(f):5);
  read(f, c); writeln('[', c, '] ', eof(f):5)
end.
