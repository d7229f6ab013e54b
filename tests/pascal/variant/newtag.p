program newtag(output);
{ new and dispose with tag values: the variant is chosen when the variable
  is made; the tag field itself is still set by the program. }
type kind = (num, txt, pair);
  ptr = ^cell;
  cell = record
    case k: kind of
      num: (n: integer);
      txt: (s: packed array[1..3] of char);
      pair: (l, r: ptr)
  end;
var a, b, c: ptr;
function value(p: ptr): integer;
begin
  case p^.k of
    num: value := p^.n;
    txt: value := ord(p^.s[1]);
    pair: value := value(p^.l) + value(p^.r)
  end
end;
begin
  new(a, num); a^.k := num; a^.n := 10;
  new(b, txt); b^.k := txt; b^.s := 'abc';
  new(c, pair); c^.k := pair; c^.l := a; c^.r := b;
  writeln(value(a):1, ' ', value(b):1, ' ', value(c):1);
  dispose(c, pair); dispose(b, txt); dispose(a, num);
  new(a); a^.k := num; a^.n := -1; writeln(value(a):1); dispose(a)
end.
