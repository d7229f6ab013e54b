program range(output);
{ An assignment of a value outside a subrange variable's type. }
var s: 1..10; i: integer;
begin
  i := 10; s := i;
  writeln('before');
  i := i + 1;
  s := i
end.
