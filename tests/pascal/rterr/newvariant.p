program newvariant(output);
{ new with tag values gives the tag fields those values: a field of another
  variant used is found, at each level of the variant parts. }
type e = (one, two, three);
  link = ^node;
  node = record
    i: integer;
    case t: e of
      one: (a: integer);
      two, three: (case b: boolean of true: (c: char); false: (d: real))
  end;
var x: link;
begin
  new(x, three, false);
  if (x^.t = three) and not x^.b then writeln('tags set');
  x^.d := 1.5;
  dispose(x, three, false);
  new(x, two, true);
  x^.c := 'z';
  writeln('before');
  x^.d := 2
end.
