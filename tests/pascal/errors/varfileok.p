program varfileok(output);
{ A variant record read back from a file, read in its variant. }
type kind = (num, txt);
  val = record
    case k: kind of
      num: (n: integer);
      txt: (c: char)
  end;
var f: file of val;
  a, b: val;
begin
  rewrite(f);
  a.k := num;
  a.n := 3;
  write(f, a);
  reset(f);
  read(f, b);
  if b.k = num then writeln(b.n:1)
end.
