program disposed(output);
{ The pointer that dispose was given is undefined after it: its value
  copied. }
var p, q: ^integer;
begin
  new(p); p^ := 1; writeln(p^);
  dispose(p);
  writeln('before');
  q := p;
  writeln('not detected')
end.
