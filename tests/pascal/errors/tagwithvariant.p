program tagwithvariant(output);
{ 6.5.3.3: a with statement on a record that is a field of a variant, the
  tag changed by a routine it calls. }
type pair = record x, y: integer end;
  kind = (two, none);
  rec = record
    case k: kind of
      two: (p: pair);
      none: ()
  end;
var r: rec;
procedure clear;
begin
  r.k := none
end;
begin
  r.k := two;
  with r.p do begin
    x := 1;
    writeln('before');
    clear;
    y := 2
  end;
  writeln('not detected')
end.
