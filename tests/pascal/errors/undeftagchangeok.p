program undeftagchangeok(output);
{ The same, with the field assigned again after the tag changed back. }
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
  v.k := txt;
  v.c := 'a';
  v.k := num;
  v.n := 7;
  writeln(v.n:1)
end.
