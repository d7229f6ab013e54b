program resultnestedok(output);
{ A function whose result is assigned by a procedure nested in it. }
function triple(n: integer): integer;
  procedure give;
  begin
    triple := 3 * n
  end;
begin
  give
end;
begin
  writeln(triple(2):1)
end.
