program casenonetag(output);
{ 6.8.3.5: a case on the tag field of a variant record through a pointer,
  the tag's value without a label. }
type kind = (a, b, c);
  rec = record case k: kind of a: (x: integer); b: (y: char); c: (z: boolean) end;
var p: ^rec;
begin
  new(p);
  p^.k := c;
  p^.z := true;
  writeln('before');
  case p^.k of
    a: writeln(p^.x:1);
    b: writeln(p^.y)
  end;
  writeln('not detected')
end.
