program diswithinner(output);
{ 6.6.5.3: dispose of a variable whose field is the record of an active
  with statement. }
type inner = record x, y: integer end;
  ref = ^rec;
  rec = record a: inner; b: integer end;
var p: ref;
begin
  new(p);
  with p^.a do begin
    x := 1;
    writeln('before');
    dispose(p);
    writeln('not detected')
  end
end.
