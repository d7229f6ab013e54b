program elseway(output);
{ A variable assigned on one way of an if statement is undefined after it
  when the other way was taken, also where that way assigned another. }
procedure count(first: boolean);
var n, m: integer;
begin
  if first then m := 1 else n := 10;
  n := n + 1;
  writeln(n)
end;
begin
  count(false);
  writeln('before');
  count(true)
end.
