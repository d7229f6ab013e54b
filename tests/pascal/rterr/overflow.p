program overflow(output);
{ maxint + 1. }
var i: integer;
begin
  i := maxint;
  writeln('before');
  i := i + 1
end.
