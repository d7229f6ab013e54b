program realexpfunc(output);
{ 6.6.6.2: exp beyond the largest real, in a function result. }
function grow(x: real): real;
begin
  grow := exp(x)
end;
begin
  writeln(grow(0.0):3:1);
  writeln('before');
  writeln(grow(800.0):3:1)
end.
