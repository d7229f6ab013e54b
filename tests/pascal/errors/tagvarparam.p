program tagvarparam(output);
{ 6.5.3.3: the tag changed, through a variable parameter that is the
  whole record, while another variable parameter is a field of its
  variant. }
type kind = (num, txt);
  val = record
    case k: kind of
      num: (n: integer);
      txt: (c: char)
  end;
var v: val;
procedure swap(var r: val; var m: integer);
begin
  m := 1;
  writeln('before');
  r.k := txt;
  writeln('not detected')
end;
begin
  v.k := num;
  swap(v, v.n)
end.
