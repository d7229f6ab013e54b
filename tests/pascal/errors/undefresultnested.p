program undefresultnested(output);
{ 6.6.2: a nested function whose result is assigned only inside a loop
  that does not run. }
procedure run(n: integer);
  function last: integer;
  var i: integer;
  begin
    for i := 1 to n do last := i
  end;
begin
  writeln('before');
  writeln(last:1)
end;
begin
  run(0)
end.
