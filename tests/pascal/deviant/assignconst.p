program assignconst(output);
{ An assignment to a constant. }
const c = 5;
begin
  c := 6
end.
