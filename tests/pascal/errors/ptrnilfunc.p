program ptrnilfunc(output);
{ 6.5.4: a function that returns nil, its result dereferenced. }
type ref = ^integer;
var p: ref;
function find(n: integer): ref;
begin
  find := nil
end;
begin
  writeln('before');
  p := find(2);
  writeln(p^:1);
  writeln('not detected')
end.
