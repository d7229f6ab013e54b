{ Statements never executed that hold constants outside their places:
  values beyond the C type of a narrow variable or component, indexes
  beyond an array or a string. The translator warns; the C must compile
  without a warning of the C compiler under every option setting, and the
  program runs past them. }
program unreached(output);
type
  color = (red, green, blue);
  narrow = packed record
    b: 0..255;
    s: -8..7;
    w: 0..65535;
    c: color
  end;
var
  n: narrow;
  small: 0..255;
  a: array [1..3] of integer;
  pa: packed array [1..3] of 0..255;
  m: array [1..2, 1..2] of integer;
  st: string;
  col: color;
  ch: char;
  i: integer;

procedure never(k: integer);
begin
  n.b := 4095;
  n.s := 200;
  n.s := -200;
  n.w := 70000;
  small := 4095;
  a[4] := 1;
  a[0] := a[5];
  pa[7] := 1;
  pa[1] := 300;
  m[3, 1] := m[1, 3];
  st[300] := 'x';
  st[0] := st[256];
  col := succ(blue);
  n.c := pred(red);
  ch := chr(300);
  writeln(n.b, n.s, n.w, small, a[1], pa[1], m[1, 1], st, ord(col), ord(n.c), ch, k)
end;

begin
  i := 0;
  n.b := 1;
  st := 'abc';
  if i > 0 then
    never(i);
  if i > 0 then begin
    a[4] := 2;
    pa[4] := 256;
    n.b := 256
  end;
  writeln(n.b:1, ' ', st)
end.
