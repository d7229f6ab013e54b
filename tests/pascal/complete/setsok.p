program setsok(output);
{ The same, with the set made empty first. }
var s: set of 0..9;
begin
  s := [];
  s := s + [1];
  if 1 in s then writeln('in')
end.
