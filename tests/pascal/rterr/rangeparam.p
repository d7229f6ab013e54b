program rangeparam(output);
{ A value parameter of a subrange type given a value outside it. }
type digit = 0..9;
var i: integer;
procedure p(d: digit); begin writeln(d:1) end;
begin
  i := 9; p(i);
  writeln('before');
  p(i + 1)
end.
