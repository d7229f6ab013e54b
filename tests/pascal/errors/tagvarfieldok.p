program tagvarfieldok(output);
{ A field of a variant given as a variable parameter; the tag changed only
  after the routine returns. }
type kind = (num, txt);
  val = record
    case k: kind of
      num: (n: integer);
      txt: (c: char)
  end;
var v: val;
procedure twice(var m: integer);
begin
  m := 2 * m
end;
begin
  v.k := num;
  v.n := 1;
  twice(v.n);
  writeln(v.n:1);
  v.k := txt;
  v.c := 'a'
end.
