program strfileok(output);
{ A string read from a file of strings, and its buffer variable, compared. }
type name = packed array [1..4] of char;
var f: file of name;
  s: name;
begin
  rewrite(f);
  write(f, 'abcd', 'efgh');
  reset(f);
  read(f, s);
  if (s = 'abcd') and (f^ = 'efgh') then writeln(s)
end.
