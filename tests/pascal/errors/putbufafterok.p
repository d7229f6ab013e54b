program putbufafterok(output);
{ Each put after the buffer variable is assigned. }
var f: file of char;
  a, b: char;
begin
  rewrite(f);
  f^ := 'a';
  put(f);
  f^ := 'b';
  put(f);
  reset(f);
  read(f, a, b);
  writeln(a, b)
end.
