program strunpacked(output);
{ 6.7.1: a string of a packed record compared, one character never
  assigned, through a pointer. }
type name = packed array [1..3] of char;
  rec = packed record n: name; age: 0..150 end;
var p: ^rec;
begin
  new(p);
  p^.n[1] := 'a'; p^.n[2] := 'b';
  p^.age := 3;
  writeln('before');
  if p^.n <> 'abc' then writeln('other');
  writeln('not detected')
end.
