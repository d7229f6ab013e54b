program order(output);
{ Every kind of declaration, in the order the language asks for. }
label 1, 2;
const n = 3;
type range = 1..n;
var i: range; total: integer;
procedure add(k: integer); begin total := total + k end;
function double(k: integer): integer; begin double := 2 * k end;
begin
  total := 0;
  for i := 1 to n do add(double(i));
  goto 2;
1: writeln('not here');
2: writeln(total:1)
end.
