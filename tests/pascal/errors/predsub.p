program predsub(output);
{ 6.8.2.2: pred of the first value of a subrange, assigned to a variable
  of the subrange. }
var d: 1..5;
begin
  d := 1;
  writeln('before');
  d := pred(d);
  writeln('not detected')
end.
