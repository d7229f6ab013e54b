program varcopy(output);
{ 6.5.3.3: a variant record assigned as a whole keeps its tag: the copy's
  other variant is inactive. }
type kind = (num, txt);
  val = record
    case k: kind of
      num: (n: integer);
      txt: (c: char)
  end;
var a, b: val;
begin
  a.k := txt;
  a.c := 'q';
  b := a;
  writeln('before');
  writeln(b.n:1);
  writeln('not detected')
end.
