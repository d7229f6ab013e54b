{ Required names declared again: types, constants and routines of the
  language redefined in a block, and routines of the same name nested in
  different routines. }
program shadows(output);
var total: integer;

procedure a;
var step: integer;
  procedure helper; begin total := total + step end;
begin step := 1; helper end;

procedure b;
var step: integer;
  procedure helper; begin total := total + step end;
begin step := 10; helper; helper end;

procedure redefine;
const true = false; maxint = 7;
type integer = real;
var x: integer; sqr: boolean;
  function abs(n: char): char; begin abs := succ(n); x := x + 1 end;
  procedure write(n: boolean); begin total := total + ord(n) + 100; x := x * 2 end;
begin
  x := 0.25;
  sqr := true;
  write(sqr = false);
  writeln(x:4:1, ' ', sqr, ' ', maxint:1, ' ', abs('a'))
end;

begin
  total := 0;
  a; b;
  writeln(total:1);
  redefine;
  writeln(total:1, ' ', maxint > 7, ' ', true)
end.
