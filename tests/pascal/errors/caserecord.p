program caserecord(output);
{ 6.8.3.5: a case on a field of a record of an array, through a with
  statement in a procedure. }
type colour = (red, green, blue, black);
  pixel = record c: colour end;
var img: array [1..2] of pixel;
procedure show(k: integer);
begin
  with img[k] do
    case c of
      red: writeln('r');
      green: writeln('g');
      blue: writeln('b')
    end
end;
begin
  img[1].c := red; img[2].c := black;
  show(1);
  writeln('before');
  show(2);
  writeln('not detected')
end.
