program basic(output);
{ The string type: assignment, +, length, copy, pos, indexing. }
var s, t, u: string; c: char; i: integer;
begin
  s := 'abc'; t := s + 'def';
  writeln(t, ' ', length(t):1, ' ', length(s):1);
  u := ''; writeln('[', u, '] ', length(u):1);
  writeln(copy(t, 2, 3), ' ', copy(t, 5, 10), ' [', copy(t, 7, 2), ']');
  writeln(pos('cd', t):1, ' ', pos('x', t):1, ' ', pos('abc', t):1, ' ', pos('f', t):1);
  s[1] := 'X'; c := t[6]; writeln(s, ' ', c);
  u := 'q'; u := u + u + u; writeln(u, ' ', length(u):1);
  s := ''; for i := 1 to 5 do s := s + chr(ord('0') + i); writeln(s);
  s := t + s; writeln(s, ' ', length(s):1)
end.
