program shadow(output);
{ Parameters and locals of nested routines hide names of enclosing ones;
  a function nested in a function. }
var x: integer;
function outer(x: integer): integer;
var y: integer;
  function inner(z: integer): integer;
  var x: integer;
  begin x := z * 2; inner := x + y end;
  function hide(y: integer): integer;
  begin hide := y + 1 end;
begin
  y := 100;
  outer := inner(x) + hide(x) + y
end;
begin
  x := 3;
  writeln(outer(5):1, ' ', x:1)
end.
