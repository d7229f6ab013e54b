program fromfunc(output);
{ goto out of a function in the middle of an expression, and out of a
  routine passed as a parameter. }
label 1, 2;
var x: integer;
function f(n: integer): integer;
begin
  if n < 0 then goto 1;
  f := n * 2
end;
procedure call(procedure p);
begin p; writeln('not reached') end;
procedure jump; begin goto 2 end;
begin
  x := f(3) + f(4); writeln(x:1);
  x := f(5) + f(-1);
  writeln('not reached');
1: writeln('out of f ', x:1);
  call(jump);
2: writeln('out of call')
end.
