program usedwith(output);
{ dispose of a variable while it is the record of a with statement. }
type link = ^node;
  node = record v: integer; next: link end;
var p: link;
begin
  new(p);
  with p^ do begin
    v := 1;
    writeln('before');
    dispose(p);
    writeln('not detected')
  end
end.
