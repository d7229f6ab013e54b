program assign(output);
{ A whole variant record assigned, passed and compared field by field. }
type kind = (num, chars);
  v = record
    id: integer;
    case k: kind of
      num: (n: integer);
      chars: (a, b: char)
  end;
var x, y: v;
procedure show(r: v);
begin
  write(r.id:1, ' ');
  case r.k of num: writeln(r.n:1); chars: writeln(r.a, r.b) end
end;
begin
  x.id := 1; x.k := num; x.n := 77; y := x; show(y);
  x.id := 2; x.k := chars; x.a := 'o'; x.b := 'k'; show(x); show(y);
  y := x; show(y)
end.
