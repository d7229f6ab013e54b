program tagreadfileok(output);
{ The tag field read from a file, then the field of the variant it
  selects assigned and used. }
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
  write(f, txt);
  reset(f);
  v.k := num;
  v.n := 5;
  read(f, v.k);
  v.c := 'a';
  writeln(v.c)
end.
