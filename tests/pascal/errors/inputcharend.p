program inputcharend(input, output);
{ 6.6.5.2: characters read from the input in a loop that counts to ten
  and does not test eof, in a procedure. }
procedure copyline;
var c: char;
  i: integer;
begin
  for i := 1 to 10 do begin
    read(c);
    if c <> ' ' then writeln(c)
  end
end;
begin
  writeln('before');
  copyline;
  writeln('not detected')
end.
