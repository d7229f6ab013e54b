program variant(output);
{ with on a variant record: the tag and the variant's fields by name. }
type form = (sq, rc);
  shape = record
    case k: form of
      sq: (side: integer);
      rc: (w, h: integer)
  end;
var s: shape;
function area(x: shape): integer;
begin
  with x do case k of sq: area := side * side; rc: area := w * h end
end;
begin
  with s do begin k := sq; side := 4 end; writeln(area(s):1);
  with s do begin k := rc; w := 2; h := 5 end; writeln(area(s):1)
end.
