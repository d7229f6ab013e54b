program bufvar(output);
{ The buffer variable f^ with get and put: after reset it holds the first
  component; get moves on; eof once past the last. }
var f: file of char; c: char;
begin
  rewrite(f);
  f^ := 'a'; put(f);
  f^ := 'b'; put(f);
  write(f, 'c');
  reset(f);
  writeln(f^, ' ', eof(f):5);
  get(f); writeln(f^);
  c := f^; get(f); writeln(c, f^, ' ', eof(f):5);
  get(f); writeln(eof(f):5);
  reset(f); read(f, c); writeln(c, f^)
end.
