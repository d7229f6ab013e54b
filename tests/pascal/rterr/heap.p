program heap(output);
{ new of a variable larger than any heap. }
type huge = array[1..100000000000000] of integer;
var p: ^huge;
begin
  writeln('before');
  new(p)
end.
