program predsubok(output);
{ pred of the first value of a subrange is a value of its host type. }
var d: 1..5;
  n: integer;
begin
  d := 1;
  n := pred(d);
  writeln(n:1)
end.
