program stack(output);
{ Recursion without end. }
procedure r(n: integer); var pad: array[1..100] of integer; begin pad[1] := n; r(n + 1) end; begin writeln('before'); r(0) end.
