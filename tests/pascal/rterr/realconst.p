program realconst(output);
{ A product of two real constants beyond the largest real, executed. }
var x: real;
begin
  writeln('before');
  x := 1.0e308 * 10.0;
  writeln('not stopped ', x)
end.
