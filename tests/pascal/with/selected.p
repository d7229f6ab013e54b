program selected(output);
{ The record variable of a with statement is selected once, when the
  statement starts: changing the index or the pointer inside does not move it. }
type link = ^rec; rec = record n: integer; next: link end;
var a: array[1..3] of rec; i: integer; p, q: link;
begin
  for i := 1 to 3 do a[i].n := 0;
  i := 1;
  with a[i] do begin i := 3; n := 10 end;
  writeln(a[1].n:1, ' ', a[3].n:1);
  new(p); new(q); p^.n := 1; q^.n := 2; p^.next := q;
  with p^ do begin p := q; n := 50 end;
  writeln(p^.n:1, ' ', q^.n:1, ' ', p^.n:1);
  with a[2], p^ do begin n := 7 end;
  writeln(a[2].n:1, ' ', q^.n:1)
end.
