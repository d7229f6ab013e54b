program nilvarparam(output);
{ 6.5.4: a pointer variable parameter set to nil by the routine, then
  dereferenced by it. }
type ref = ^integer;
var p: ref;
procedure reset1(var q: ref);
begin
  q := nil;
  q^ := 0
end;
begin
  new(p);
  writeln('before');
  reset1(p);
  writeln('not detected')
end.
