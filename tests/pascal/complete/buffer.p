program buffer(output);
{ A field of a file's buffer variable that was never assigned. }
type pair = record a, b: integer end;
var f: file of pair;
begin
  rewrite(f);
  f^.a := 1;
  writeln(f^.a);
  writeln('before');
  writeln(f^.b)
end.
