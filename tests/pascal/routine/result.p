program result(output);
{ A function's result may be assigned several times, the last counts; in
  its own body the function's name with arguments is a recursive call. }
var g: integer;
function f(n: integer): integer;
begin
  f := 1;
  if n > 0 then f := n * f(n - 1);
  g := g + 1
end;
function side(n: integer): integer;
begin g := g + n; side := g end;
begin
  g := 0;
  writeln(f(5):1, ' ', g:1);
  g := 0;
  writeln(side(1):1, ' ', side(2):1, ' ', g:1)
end.
