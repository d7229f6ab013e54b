program varfile(output);
{ 6.5.3.3: a variant record read back from a file: its tag selects the
  variant written, and the other is inactive. }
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
  writeln('before');
  writeln(b.c);
  writeln('not detected')
end.
