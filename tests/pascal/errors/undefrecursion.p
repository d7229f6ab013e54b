program undefrecursion(output);
{ 6.7.1: the local of the innermost activation of a recursive function
  is undefined although the outer activations assigned their own. }
function depth(n: integer): integer;
var acc: integer;
begin
  if n > 0 then acc := 10;
  if n = 0 then begin
    writeln('before');
    depth := acc
  end else
    depth := depth(n - 1) + acc
end;
begin
  writeln(depth(3):1)
end.
