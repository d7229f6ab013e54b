program elsewayok(output);
{ The same, with the variable assigned on both ways. }
procedure count(first: boolean);
var n, m: integer;
begin
  if first then begin m := 1; n := m end else n := 10;
  n := n + 1;
  writeln(n)
end;
begin
  count(false);
  count(true)
end.
