program writeln(output);
{ The program's own name means nothing inside it: writeln is still the
  required procedure. }
begin
  writeln('the name is free')
end.
