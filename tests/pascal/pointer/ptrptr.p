program ptrptr(output);
{ Pointers to pointers, arrays of pointers, a pointer returned through a
  var parameter, pointers compared with nil and with each other. }
type ip = ^integer; ipp = ^ip;
var p: ip; pp: ipp; a: array[1..3] of ip; i, s: integer;
procedure make(var q: ip; v: integer); begin new(q); q^ := v end;
begin
  make(p, 5); new(pp); pp^ := p; pp^^ := pp^^ + 1;
  writeln(p^:1, ' ', pp^^:1, ' ', pp^ = p:5);
  for i := 1 to 3 do make(a[i], i * 100);
  a[2] := a[3]; a[3]^ := 7;
  s := 0; for i := 1 to 3 do s := s + a[i]^;
  writeln(s:1, ' ', a[2] = a[3]:5, ' ', a[1] <> a[2]:5);
  pp^ := nil; writeln(pp^ = nil:5, ' ', p^:1)
end.
