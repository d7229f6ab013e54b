program varfunc(output);
{ 6.5.3.3: a field of the inactive variant of a record a function gives
  a pointer to. }
type kind = (int, ch);
  cell = record
    case k: kind of
      int: (i: integer);
      ch: (c: char)
  end;
  ref = ^cell;
var p: ref;
function make(n: integer): ref;
var q: ref;
begin
  new(q);
  q^.k := int;
  q^.i := n;
  make := q
end;
begin
  p := make(3);
  writeln('before');
  p := make(4);
  writeln(p^.c);
  writeln('not detected')
end.
