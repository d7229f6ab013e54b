program ptrdanglingok(output);
{ The same pointers, the variable disposed after its last use. }
var p, q: ^integer;
begin
  new(p);
  p^ := 5;
  q := p;
  writeln(q^:1);
  dispose(p)
end.
