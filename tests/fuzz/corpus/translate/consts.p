program t(output);
const r = -1.5; k = -2; c = 'a'; s = 'str'; b = true; e = -r;
var x: real;
begin
  x := r * 2 + e;
  writeln(x:4:1, k, c, s, b, r:8:2)
end.
