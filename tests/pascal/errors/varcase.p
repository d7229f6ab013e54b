program varcase(output);
{ 6.5.3.3: a case statement on the tag that reads the wrong field in one
  of its limbs. }
type kind = (ints, chars);
  pair = record
    case k: kind of
      ints: (i, j: integer);
      chars: (c, d: char)
  end;
var p: pair;
begin
  p.k := chars;
  p.c := 'a'; p.d := 'b';
  writeln('before');
  case p.k of
    ints: writeln(p.i + p.j);
    chars: writeln(ord(p.c) + p.i)
  end;
  writeln('not detected')
end.
