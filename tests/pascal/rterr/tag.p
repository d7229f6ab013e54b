program tag(output);
{ dispose naming other tag values than new did. }
type r = record case k: boolean of true: (i: integer); false: (c: char) end;
var p: ^r;
begin
  new(p, true); p^.k := true;
  writeln('before');
  dispose(p, false)
end.
