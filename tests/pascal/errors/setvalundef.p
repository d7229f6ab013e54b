program setvalundef(output);
{ 6.6.3.2: an undefined set given as a value parameter. }
type digits = set of 0..9;
var d: digits;
function count(s: digits): integer;
var i, n: integer;
begin
  n := 0;
  for i := 0 to 9 do if i in s then n := n + 1;
  count := n
end;
begin
  writeln('before');
  writeln(count(d):1);
  writeln('not detected')
end.
