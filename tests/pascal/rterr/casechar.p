program casechar(output);
{ A case statement on a char that matches none of its labels. }
var c: char;
begin
  writeln('before');
  c := 'z';
  case c of 'a', 'b', 'c': writeln('letter') end
end.
