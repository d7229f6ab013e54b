program dottedend(output);
{ The program must end with a full stop. }
begin
  writeln('x')
end;
