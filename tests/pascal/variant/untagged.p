program untagged(output);
{ A variant part without a tag field name: only the tag type is given. }
type r = record
    n: integer;
    case boolean of
      false: (i: integer);
      true: (c: char; d: char)
  end;
var x: r;
begin
  x.n := 1; x.i := 42; writeln(x.n:1, ' ', x.i:1);
  x.c := 'a'; x.d := 'b'; writeln(x.c, x.d)
end.
