program nestvar(output);
{ Variants nested in a variant, several labels for one variant, an empty
  variant, a subrange as the tag type. }
type sort = 1..4;
  v = record
    case s: sort of
      1, 2: (x: integer;
             case b: boolean of
               true: (y: integer);
               false: (z: char));
      3: ();
      4: (w: real)
  end;
var a: v;
begin
  a.s := 2; a.x := 5; a.b := true; a.y := 6; writeln(a.s:1, ' ', a.x:1, ' ', a.y:1);
  a.b := false; a.z := 'z'; writeln(a.x:1, ' ', a.z);
  a.s := 3; writeln(a.s:1);
  a.s := 4; a.w := 0.5; writeln(a.w:4:2)
end.
