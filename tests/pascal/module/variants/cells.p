module cells;
{ A record type with variants, whose fields the module writes and reads
  for a program that uses them in another order. }
type cell = record
    case boolean of
      true: (i: integer);
      false: (r: real)
  end;
  shape = (round, square);
  figure = record
    case k: shape of
      round: (radius: real);
      square: (side: integer)
  end;
procedure seti(var c: cell; v: integer);
begin c.i := v end;
procedure setside(var f: figure; s: integer);
begin f.k := square; f.side := s end;
function radius(var f: figure): real;
begin radius := f.radius end;
end.
