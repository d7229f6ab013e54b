program narrow(output);
{ A string or boolean in a field narrower than it: its first characters. }
var s: packed array[1..6] of char;
begin
  s := 'abcdef';
  writeln(s:3, '|', s:1, '|', 'xyz':2, '|');
  writeln(true:2, '|', false:1, '|', false:4, '|')
end.
