program forenumbound(output);
{ 6.8.3.9: the initial value of a for statement over a subrange of an
  enumerated type outside it. }
type day = (mon, tue, wed, thu, fri, sat, sun);
  weekend = sat..sun;
var d: weekend;
  start: day;
begin
  start := fri;
  writeln('before');
  for d := start to sun do writeln(ord(d):1);
  writeln('not detected')
end.
