program tagset(output);
{ The tag field of a variable made by new with tag values keeps selecting
  the variant given; one made by plain new, or a part new was not given a
  variant of, may change its variant. }
type link = ^node;
  colour = (red, green, blue);
  node = record
    i: integer;
    case t: colour of
      red, green: (a: integer; case u: boolean of true: (b: integer); false: (c: char));
      blue: (d: real)
  end;
var p, q: link;
begin
  new(p); p^.t := red; p^.t := blue; with p^ do t := green;
  new(q, red);
  q^.t := red; q^.t := green;
  with q^ do begin t := red; u := true; u := false end;
  writeln('before');
  with q^ do t := blue;
  writeln('after')
end.
