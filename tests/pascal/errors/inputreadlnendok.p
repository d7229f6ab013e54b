program inputreadlnendok(input, output);
{ One readln for the one line of the input. }
var c: char;
begin
  read(c);
  writeln(c);
  readln
end.
