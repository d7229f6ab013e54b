program lnarg(output);
{ 6.6.6.2: ln of a value parameter of zero, in a function. }
function log10(x: real): real;
begin
  log10 := ln(x) / ln(10.0)
end;
begin
  writeln(log10(100.0):4:1);
  writeln('before');
  writeln(log10(0.0):4:1)
end.
