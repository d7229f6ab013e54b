program undeftagchange(output);
{ 6.5.3.3: when the tag field selects another variant and back, the
  fields of the first variant are undefined again. }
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
  writeln('before');
  writeln(v.n:1);
  writeln('not detected')
end.
