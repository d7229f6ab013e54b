program textparam(input, output);
{ readln of a text file while its buffer variable is the variable
  parameter of an active routine. }
procedure show(var c: char);
begin
  writeln(c);
  writeln('before');
  readln
end;
begin
  show(input^)
end.
