program ovfmulmax(output);
{ 6.7.2.2: maxint times maxint, in a function. }
function square(a: integer): integer;
begin
  square := a * a
end;
begin
  writeln(square(3):1);
  writeln('before');
  writeln(square(maxint):1)
end.
