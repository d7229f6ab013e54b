program strconst(output);
{ String constants written to a file of packed arrays of char, by write
  and through the buffer variable, and assigned to such arrays elsewhere. }
type str = packed array [1..3] of char; rec = record s: str end;
var fst: file of str; st, u: str; a: array [1..2] of str; r: rec; p: ^str; fails: integer;
procedure check(ok: boolean; n: integer);
begin
  if ok then writeln('PASS ', n:1) else begin writeln('FAIL ', n:1); fails := fails + 1 end
end;
function same(x: str; y: str): boolean; begin same := x = y end;
begin
  fails := 0;
  rewrite(fst); fst^ := 'xyz'; put(fst); st := 'pqr'; write(fst, st, 'abc');
  reset(fst); read(fst, st, u); check(st = 'xyz', 1); check(u = 'pqr', 2); check(fst^ = 'abc', 3);
  a[2] := 'def'; r.s := 'ghi'; new(p); p^ := 'jkl';
  check(same(a[2], 'def') and same('ghi', r.s) and (p^ = 'jkl'), 4);
  with r do s := 'mno';
  check(r.s = 'mno', 5);
  if fails = 0 then writeln('all passed')
end.
