program undefforenum(output);
{ 6.8.3.9: an enumerated control variable, used after its loop by a
  nested procedure. }
type day = (mon, tue, wed, thu, fri);
var d: day;
  n: integer;
procedure report;
begin
  writeln(ord(d):1)
end;
begin
  n := 0;
  for d := mon to fri do n := n + 1;
  writeln('before');
  report
end.
