program newwhole(output);
{ A variable made by new with tag values cannot be assigned as a whole;
  one made by plain new can, both ways. }
type link = ^node;
  node = record i: integer; case t: boolean of true: (a: integer); false: (c: char) end;
var p, q: link; v: node;
begin
  new(p); p^.t := true; p^.a := 1;
  v := p^; p^ := v;
  new(q, true);
  q^.a := 2;
  writeln('before');
  v := q^
end.
