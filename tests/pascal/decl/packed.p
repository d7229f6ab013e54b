program packed1(output);
{ packed is accepted on every structured type and changes no value. }
type pr = packed record a: char; b: boolean; n: 0..255 end;
  ps = packed set of 0..31;
  pb = packed array[1..8] of boolean;
  pf = packed file of char;
var r, q: pr; s: ps; b: pb; f: pf; i: integer; c: char;
begin
  r.a := 'z'; r.b := true; r.n := 200; q := r;
  writeln(q.a, ' ', q.b:5, ' ', q.n:1);
  s := [1, 31]; writeln(31 in s:5, ' ', 2 in s:6);
  for i := 1 to 8 do b[i] := odd(i);
  for i := 1 to 8 do write(ord(b[i]):1); writeln;
  rewrite(f); write(f, 'p', 'q'); reset(f); read(f, c); writeln(c, f^)
end.
