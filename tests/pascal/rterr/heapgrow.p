program heapgrow(output);
{ Blocks of 1 GiB made without end: the heap is exhausted long before the
  1024th (the system would let them all be made, as their storage is not
  used). }
type gib = array[1..134217728] of integer;
var p: ^gib; n: integer;
begin
  writeln('before');
  for n := 1 to 1024 do
    new(p);
  writeln('not stopped')
end.
