program compareok(output);
{ The same, with the pointer set to nil first. }
type link = ^integer;
var p: link;
begin
  p := nil;
  if p = nil then writeln('nil')
end.
