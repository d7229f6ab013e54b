program idxpacked(output);
{ 6.5.3.2: an index out of range of a packed array of char. }
var s: packed array [1..5] of char;
  i: integer;
begin
  s := 'hello';
  writeln('before');
  i := 6;
  if s[i] = 'o' then writeln('o');
  writeln('not detected')
end.
