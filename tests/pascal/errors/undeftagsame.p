program undeftagsame(output);
{ Assigning the tag field the value it holds leaves the variant active
  and its fields defined (6.5.3.3: a variant becomes active or not only
  by a change). }
type kind = (num, txt);
  val = record
    case k: kind of
      num: (n: integer);
      txt: (c: char)
  end;
var v: val;
begin
  v.k := num;
  v.n := 5;
  v.k := num;
  writeln(v.n:1)
end.
