program noparams;
{ A program heading without a parameter list. }
begin
  writeln('no parameters')
end.
