program bufwritelnwith(output);
{ 6.5.5: write to a file of records inside a with statement on a field of
  its buffer variable, from a nested routine. }
type inner = record x: integer end;
  outer = record i: inner end;
var f: file of outer;
procedure store;
var o: outer;
begin
  o.i.x := 1;
  write(f, o)
end;
begin
  rewrite(f);
  with f^.i do begin
    x := 0;
    writeln('before');
    store
  end;
  writeln('not detected')
end.
