program outerresult(output);
{ A function's result may be assigned from a routine nested in it. }
function f(n: integer): integer;
  procedure set1(v: integer); begin f := v * 2 end;
begin
  set1(n);
  if n > 5 then set1(0)
end;
begin
  writeln(f(3):1, ' ', f(9):1)
end.
