program structured(output);
{ Sets as components of arrays and records, and as value parameters. }
type digits = set of 0..9;
  rec = record name: char; has: digits end;
var table: array[1..3] of digits; r: rec; i, j: integer;
function count(s: digits): integer;
var k, n: integer;
begin n := 0; for k := 0 to 9 do if k in s then n := n + 1; count := n end;
begin
  for i := 1 to 3 do
  begin
    table[i] := [];
    for j := 0 to 9 do if j mod i = 0 then table[i] := table[i] + [j]
  end;
  writeln(count(table[1]):1, ' ', count(table[2]):1, ' ', count(table[3]):1);
  r.name := 'r'; r.has := table[2] * table[3];
  writeln(r.name, ' ', count(r.has):1, ' ', 6 in r.has:5, ' ', 4 in r.has:6);
  writeln(table[3] <= table[1]:5, ' ', table[1] = [0..9]:5)
end.
