program boolops(output);
{ and, or, not in every combination, and the relations on booleans
  (false < true), so that <= is implication and <> exclusive or. }
var p, q: boolean; i, j: integer;
begin
  for i := 0 to 1 do
    for j := 0 to 1 do
    begin
      p := i = 1; q := j = 1;
      writeln(ord(p):1, ord(q):1, ' ', ord(p and q):1, ord(p or q):1, ord(not p):1, ' ',
        ord(p = q):1, ord(p <> q):1, ord(p < q):1, ord(p <= q):1, ord(p > q):1, ord(p >= q):1)
    end
end.
