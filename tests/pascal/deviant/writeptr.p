program writeptr(output);
{ write of a pointer. }
var p: ^integer;
begin
  new(p);
  write(p)
end.
