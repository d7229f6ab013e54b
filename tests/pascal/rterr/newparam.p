program newparam(output);
{ A variable made by new with tag values cannot be an actual parameter as a
  whole, neither of a variable nor of a value parameter; one made by plain
  new can, and so can a field of either. }
type link = ^node;
  node = record i: integer; case t: boolean of true: (a: integer); false: (c: char) end;
var p, q: link;
procedure show(var n: node; m: node);
begin
  writeln(n.i, m.i)
end;
procedure one(var k: integer);
begin
  writeln(k)
end;
begin
  new(p); p^.i := 1; p^.t := true; p^.a := 2;
  show(p^, p^);
  new(q, true);
  q^.i := 3;
  one(q^.i);
  writeln('before');
  show(q^, p^)
end.
