program disnilwith(output);
{ 6.6.5.3: dispose of a nil field of a record named in a with statement. }
type ref = ^integer;
  rec = record link: ref end;
var r: rec;
begin
  r.link := nil;
  writeln('before');
  with r do dispose(link);
  writeln('not detected')
end.
