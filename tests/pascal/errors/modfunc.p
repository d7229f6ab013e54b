program modfunc(output);
{ 6.7.2.2: mod by a negative value parameter, in a nested function. }
procedure run;
  function rem(a, b: integer): integer;
  begin
    rem := a mod b
  end;
begin
  writeln(rem(7, 3):1);
  writeln('before');
  writeln(rem(7, -3):1)
end;
begin
  run
end.
