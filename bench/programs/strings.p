program strings(output);
{ Strings as packed arrays of char: copying, reversing, comparing, searching. }
const len = 64;
type str = packed array[1..len] of char;
var s, t, u: str; i, j, k, found, cmp, round: integer;
begin
  for i := 1 to len do s[i] := chr(ord('a') + (i * 7) mod 26);
  found := 0; cmp := 0;
  for round := 1 to 1500000 do
  begin
    t := s;
    for i := 1 to len div 2 do begin u[i] := t[len + 1 - i]; u[len + 1 - i] := t[i] end;
    s[1 + round mod len] := chr(ord('a') + round mod 26);
    if u < s then cmp := cmp + 1;
    if t = s then cmp := cmp + 2;
    for i := 1 to len - 2 do
      if (s[i] = 'a') and (s[i + 1] = 'b') then found := found + 1;
    k := 0;
    for j := 1 to len do if u[j] = s[j] then k := k + 1;
    found := (found + k) mod 1000003
  end;
  writeln('checksum ', found:1, ' ', cmp:1)
end.
