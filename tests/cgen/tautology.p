program tautology(output);
{ conditions that are always true, which gcc warns of whatever its options
  when it folds them from a variable's comparison and its test for being
  odd: never a warning }
type r = record f: integer end;
var a: r; x: integer;
begin
  a.f := 3; x := 1;
  writeln(ord((a.f <> 1) or odd(a.f)):1, ' ', ord((x <> 1) or odd(x)):1, ' ', ord((x = 2) and odd(x)):1);
  a.f := 1;
  writeln(ord((a.f <> 1) or odd(a.f)):1, ' ', ord(not odd(a.f) and (a.f = 1)):1)
end.
