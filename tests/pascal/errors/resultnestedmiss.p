program resultnestedmiss(output);
{ 6.6.2: the result of a function assigned by a nested procedure on one
  path only. }
function triple(n: integer): integer;
  procedure give;
  begin
    if n > 0 then triple := 3 * n
  end;
begin
  give
end;
begin
  writeln(triple(2):1);
  writeln('before');
  writeln(triple(-2):1)
end.
