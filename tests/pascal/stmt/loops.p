program loops(output);
{ while tests first (perhaps never running its body); repeat runs its body
  at least once; both nest. }
var i, j, n: integer;
begin
  n := 0; while n > 0 do n := n - 1; writeln(n:1);
  n := 0; repeat n := n - 1 until true; writeln(n:1);
  i := 0; n := 0;
  while i < 5 do
  begin
    i := i + 1; j := i;
    repeat n := n + 1; j := j - 1 until j <= 0
  end;
  writeln(n:1);
  i := 10; repeat i := i - 3; write(i:3) until i < 0; writeln;
  repeat i := i + 1; n := n + i until (n > 100) or (i > 50); writeln(i:1, ' ', n:1)
end.
