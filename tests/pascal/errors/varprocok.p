program varprocok(output);
{ The same routine looking at the tag first. }
type kind = (int, ch);
  cell = record
    case k: kind of
      int: (i: integer);
      ch: (c: char)
  end;
var x: cell;
procedure show(var v: cell);
begin
  case v.k of
    int: writeln(v.i:1);
    ch: writeln(v.c)
  end
end;
begin
  x.k := ch;
  x.c := 'z';
  show(x)
end.
