program variant(output);
{ A field of a variant other than the one its tag selects. }
type r = record case k: boolean of true: (i: integer); false: (c: char) end;
var x: r;
begin
  x.k := true; x.i := 5;
  writeln('before');
  writeln(x.c)
end.
