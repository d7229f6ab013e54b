program dangleparam(output);
{ 6.6.5.3: a pointer whose variable a routine disposed through its own
  copy, then dereferenced. }
type ref = ^integer;
var p: ref;
procedure drop(q: ref);
begin
  dispose(q)
end;
begin
  new(p);
  p^ := 1;
  drop(p);
  writeln('before');
  p^ := 2;
  writeln('not detected')
end.
