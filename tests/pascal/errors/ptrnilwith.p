program ptrnilwith(output);
{ 6.5.4: a with statement on the variable of a nil pointer. }
type rec = record a, b: integer end;
var p: ^rec;
begin
  p := nil;
  writeln('before');
  with p^ do
    a := 1;
  writeln('not detected')
end.
