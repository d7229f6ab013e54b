program assignfunc(output);
{ An assignment to a function's name outside its body. }
function f: integer; begin f := 1 end;
begin
  f := 2
end.
