program withvariant(output);
{ A field of a variant other than the one its tag selects, named in a with
  statement: the message has the line of the field. }
type r = record case k: boolean of true: (i: integer); false: (c: char) end;
var x: r;
begin
  x.k := true;
  with x do
    begin
      i := 5;
      writeln('before');
      c := 'a'
    end
end.
