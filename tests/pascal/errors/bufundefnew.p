program bufundefnew(output);
{ 6.6.5.2: put of a file in a variable made by new, its buffer variable
  never assigned. }
type box = record f: file of integer end;
var p: ^box;
begin
  new(p);
  rewrite(p^.f);
  writeln('before');
  put(p^.f);
  writeln('not detected')
end.
