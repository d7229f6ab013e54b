program several(output);
{ with a, b do S is with a do with b do S: b's fields hide a's; nested
  with on a field that is itself a record. }
type inner = record v, w: integer end;
  outer = record v: integer; sub: inner; tag: char end;
var a: outer; b: inner;
begin
  a.v := 0; a.sub.v := 0; a.sub.w := 0; b.v := 0; b.w := 0;
  with a, b do begin v := 1; w := 2; tag := 'a' end;
  writeln(a.v:1, ' ', b.v:1, ' ', b.w:1, ' ', a.sub.w:1, ' ', a.tag);
  with b, a do v := 3;
  writeln(a.v:1, ' ', b.v:1);
  with a do with sub do begin v := 4; w := 5; tag := 's' end;
  writeln(a.v:1, ' ', a.sub.v:1, ' ', a.sub.w:1, ' ', a.tag);
  with a, sub do v := 6;
  writeln(a.v:1, ' ', a.sub.v:1)
end.
