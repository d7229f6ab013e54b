program undefwritechar(output);
{ 6.7.1: an undefined char written, a local of a function. }
function show: integer;
var c: char;
begin
  writeln(c);
  show := 0
end;
begin
  writeln('before');
  writeln(show:1)
end.
