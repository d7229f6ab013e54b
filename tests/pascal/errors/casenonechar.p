program casenonechar(output);
{ 6.8.3.5: a char case index with no label, in a loop over a string. }
var s: packed array [1..4] of char;
  i, v: integer;
begin
  s := 'ab1c';
  v := 0;
  writeln('before');
  for i := 1 to 4 do
    case s[i] of
      'a': v := v + 1;
      'b', 'c': v := v + 2
    end;
  writeln('not detected')
end.
