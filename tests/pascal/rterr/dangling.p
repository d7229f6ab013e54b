program dangling(output);
{ The variable of a pointer after it was disposed through another pointer. }
var p, q: ^integer;
begin
  new(p); p^ := 1; q := p;
  dispose(p);
  writeln('before');
  writeln(q^)
end.
