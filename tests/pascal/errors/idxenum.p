program idxenum(output);
{ 6.5.3.2: an array indexed by a subrange of an enumerated type. }
type day = (sun, mon, tue, wed, thu, fri, sat);
  work = mon..fri;
var hours: array [work] of integer;
  d: day;
begin
  for d := mon to fri do hours[d] := 8;
  writeln('before');
  d := sat;
  hours[d] := 0;
  writeln('not detected')
end.
