program bufwithput(output);
{ 6.5.5: put while a field of the buffer variable is the record of a with
  statement. }
type inner = record x, y: integer end;
  outer = record p: inner; n: integer end;
var f: file of outer;
begin
  rewrite(f);
  f^.n := 0;
  with f^.p do begin
    x := 1; y := 2;
    writeln('before');
    put(f);
    writeln('not detected')
  end
end.
