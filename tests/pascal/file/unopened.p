program unopened(output);
{ The buffer variable of a file that was never reset or rewritten is a
  variable like any other (ISO 7185 6.5.5 lists no error for it): it is
  assigned and read; reset and rewrite then do what they always do. }
type rec = record k: integer; c: char end;
var f, g: file of integer; t: text; r: file of rec; n: integer;

procedure local(k: integer);
var h: file of integer; u: text;
begin
  h^ := k; u^ := chr(ord('a') + k);
  write(h^ * 2:1, u^, ' ')
end;

procedure twice(var v: integer);
begin v := v * 2 end;

begin
  f^ := 43; g^ := 1;
  writeln(f^ + g^:1);
  twice(f^);
  writeln(f^:1);
  t^ := 'x';
  writeln(t^);
  r^.k := 7; r^.c := 'q';
  with r^ do writeln(k:1, c);
  for n := 1 to 3 do local(n);
  writeln;
  { put writes what the buffer holds once the file is rewritten }
  rewrite(f); f^ := 5; put(f); f^ := 6; put(f);
  reset(f);
  n := 0;
  while not eof(f) do begin n := n + f^; get(f) end;
  writeln(n:1);
  rewrite(t); t^ := 'z'; put(t); writeln(t);
  reset(t);
  writeln(t^)
end.
