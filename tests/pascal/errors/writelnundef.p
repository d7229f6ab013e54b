program writelnundef(output);
{ 6.9.4: writeln to a local text file never rewritten. }
var t: text;
begin
  writeln('before');
  writeln(t, 'x');
  writeln('not detected')
end.
