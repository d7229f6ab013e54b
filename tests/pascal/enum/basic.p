program basic(output);
{ Enumerated types: ord from 0, succ and pred, order comparisons. }
type day = (mon, tue, wed, thu, fri, sat, sun);
var d, e: day;
begin
  writeln(ord(mon):1, ' ', ord(sun):1, ' ', ord(wed):1);
  d := succ(mon); writeln(ord(d):1);
  d := pred(sun); writeln(ord(d):1);
  e := succ(d); writeln(ord(pred(e)):1);
  writeln(mon < tue:5, ' ', sun > sat:5, ' ', wed <= wed:5, ' ', thu >= fri:5, ' ', d = sat:5, ' ', d <> sat:5);
  d := wed; e := d; writeln(ord(e):1)
end.
