program rangeconst(output);
{ A constant outside the subrange of the variable it is assigned to: found
  when the statement is executed. }
var s: 1..10;
begin
  writeln('before');
  s := 11;
  writeln(s)
end.
