program onecharassign(output);
{ Two packed array [1..1] of char types written out apart are two types,
  not strings of the same length (ISO 7185 6.4.3.2, 6.4.6). }
var s: packed array [1..1] of char; t: packed array [1..1] of char;
begin
  t[1] := 'z';
  s := t;
  writeln(s[1])
end.
