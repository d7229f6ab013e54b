program casenoneenum(output);
{ 6.8.3.5: an enumerated case index not among the labels, in a
  function. }
type op = (plus, minus, times, over);
function apply(o: op; a, b: integer): integer;
begin
  case o of
    plus: apply := a + b;
    minus: apply := a - b;
    times: apply := a * b
  end
end;
begin
  writeln(apply(times, 2, 3):1);
  writeln('before');
  writeln(apply(over, 6, 3):1)
end.
