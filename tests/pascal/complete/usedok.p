program usedok(output);
{ dispose once the routine has returned, once the with statement has
  ended, and after a goto has left a with statement; a variable parameter
  bound to another variable does not hold the one disposed. }
label 1;
type link = ^node;
  node = record v: integer; next: link end;
var p, q: link;
procedure bump(var n: node);
begin
  n.v := n.v + 1;
  dispose(q)
end;
begin
  new(p);
  p^.v := 1;
  p^.next := nil;
  new(q);
  bump(p^);
  dispose(p);
  new(p);
  with p^ do begin
    v := 2;
    writeln(v)
  end;
  dispose(p);
  new(p);
  with p^ do begin
    v := 3;
    if v = 3 then goto 1
  end;
1:
  dispose(p);
  writeln('done')
end.
