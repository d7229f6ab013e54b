program boundid(output);
{ Bound identifiers in expressions and as bounds of loops; a conformant
  array of records; an array of arrays given to a one-dimensional schema
  of an array type. }
type rec = record k: integer; c: char end; row = array[1..2] of integer;
var rs: array[0..3] of rec; rows: array[5..7] of row; i: integer;
function count(var a: array[l..h: integer] of rec; c: char): integer;
var i, n: integer;
begin n := 0; for i := l to h do if a[i].c = c then n := n + a[i].k; count := n end;
function width(var a: array[l..h: integer] of row): integer;
begin width := (h - l + 1) * 2 end;
begin
  for i := 0 to 3 do begin rs[i].k := i + 1; if odd(i) then rs[i].c := 'o' else rs[i].c := 'e' end;
  writeln(count(rs, 'o'):1, ' ', count(rs, 'e'):1);
  for i := 5 to 7 do begin rows[i][1] := i; rows[i][2] := -i end;
  writeln(width(rows):1)
end.
