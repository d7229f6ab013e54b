program tagreadback(output);
{ 6.5.3.3: the tag field read from a file twice, away and back: the first
  variant's field is undefined again. }
type kind = (num, txt);
  val = record
    case k: kind of
      num: (n: integer);
      txt: (c: char)
  end;
var f: file of kind;
  v: val;
begin
  rewrite(f);
  write(f, txt, num);
  reset(f);
  v.k := num;
  v.n := 5;
  read(f, v.k);
  read(f, v.k);
  writeln('before');
  writeln(v.n:1);
  writeln('not detected')
end.
