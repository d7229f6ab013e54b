program rngsucc(output);
{ 6.8.2.2: succ of the last value of a subrange of an enumerated type is a
  value of the host type, not of the subrange. }
type day = (mon, tue, wed, thu, fri, sat, sun);
  workday = mon..fri;
var w: workday;
begin
  w := fri;
  writeln('before');
  w := succ(w);
  writeln('not detected')
end.
