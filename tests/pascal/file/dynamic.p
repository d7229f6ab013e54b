program dynamic(output);
{ Files as parts of variables made by new, of arrays and of records given
  as var parameters; a local file in each activation of a recursion; files
  of char and of boolean, which have no lines; many files made and
  disposed of, or left by a goto, one after the other. }
label 9;
type r = record n: integer; f: text; g: file of integer end; pr = ^r;
var p, q: pr; c: char; i, k: integer; a: array[1..3] of r;
  fc: file of char; fb: file of boolean; b: boolean;
procedure rec(depth: integer);
var t: text; c: char;
begin
  rewrite(t); write(t, chr(ord('a') + depth));
  if depth < 3 then rec(depth + 1);
  reset(t); read(t, c); write(c)
end;
procedure usefile(var x: r; v: integer);
begin with x do begin rewrite(g); write(g, v, v * 2); reset(g); read(g, n); n := n + g^ end end;
procedure leave(n: integer);
var t: text;
begin rewrite(t); writeln(t, n); if n = 0 then goto 9 else leave(n - 1) end;
begin
  new(p); rewrite(p^.f); writeln(p^.f, 'hello'); reset(p^.f);
  new(q); rewrite(q^.f); writeln(q^.f, 'world');
  while not eoln(p^.f) do begin read(p^.f, c); write(c) end; writeln;
  dispose(p);
  reset(q^.f); readln(q^.f); writeln(ord(eof(q^.f)):1);
  dispose(q);
  rec(0); writeln;
  for i := 1 to 3 do usefile(a[i], i * 10);
  k := 0; for i := 1 to 3 do k := k + a[i].n; writeln(k:1);
  rewrite(fc); write(fc, 'a', ' ', 'b'); reset(fc); read(fc, c); write(c, fc^);
  get(fc); writeln(fc^, ord(eof(fc)):2); get(fc); writeln(ord(eof(fc)):1);
  rewrite(fb); write(fb, true, false); reset(fb); read(fb, b); writeln(ord(b):1, ord(fb^):1);
  for i := 1 to 100 do begin new(p); rewrite(p^.g); write(p^.g, i); rewrite(p^.f); dispose(p) end;
  k := 0;
  9: k := k + 1;
  if k <= 100 then leave(2);
  writeln('left ', k - 1:1)
end.
