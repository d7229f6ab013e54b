program setless(output);
{ < between two sets: sets have = <> <= >= and in only (ISO 7185 6.7.2.5). }
var a, b: set of char;
begin
  a := []; b := ['x'];
  if a < b then writeln('less')
end.
