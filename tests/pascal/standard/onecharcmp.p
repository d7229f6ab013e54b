program onecharcmp(output);
{ Two packed arrays [1..1] of char compared as strings: a string type has
  more than one component (ISO 7185 6.4.3.2), and only simple, string,
  set and pointer types have relations. }
var s, t: packed array [1..1] of char;
begin
  s[1] := 'a'; t[1] := 'b';
  writeln(s < t, ' ', s = t)
end.
