program inputcharend(input, output);
{ 6.6.5.2: characters read from the input in a loop that tests eoln but
  not eof, in a procedure. }
procedure copyline;
var c: char;
begin
  repeat
    read(c);
    if c <> ' ' then writeln(c)
  until false
end;
begin
  writeln('before');
  copyline
end.
