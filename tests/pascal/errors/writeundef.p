program writeundef(output);
{ 6.6.5.2: write to a local file never rewritten, in a function. }
function store(n: integer): integer;
var f: file of integer;
begin
  write(f, n);
  store := n
end;
begin
  writeln('before');
  writeln(store(1):1);
  writeln('not detected')
end.
