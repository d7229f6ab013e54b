program aliasptrok(output);
{ Two pointers to one variable: what one assigns the other reads. }
var p, q: ^integer;
begin
  new(p);
  q := p;
  p^ := 4;
  writeln(q^:1);
  dispose(q)
end.
