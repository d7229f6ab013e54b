program newwrite(output);
{ A variable made by new with tag values cannot be written to a file as a
  whole; one made by plain new can. }
type link = ^node;
  node = record i: integer; case t: boolean of true: (a: integer); false: (c: char) end;
var p, q: link;
  f: file of node;
begin
  rewrite(f);
  new(p); p^.i := 1; p^.t := false; p^.c := 'x';
  write(f, p^);
  new(q, false);
  q^.i := 2;
  writeln('before');
  write(f, q^)
end.
