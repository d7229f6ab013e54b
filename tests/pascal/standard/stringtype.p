program stringtype(output);
{ The type string. }
var s: string;
begin
  s := 'ab';
  s := s + 'cd';
  writeln(s, ' ', length(s):1)
end.
