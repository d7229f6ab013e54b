{ Nested routines: variables, parameters and results of every enclosing
  routine reached from inside, at several levels and through recursion. }
program nested(output);
var total: integer;

procedure outer(n: integer);
var count: integer;
  s: packed array [1..3] of char;

  procedure middle(k: integer);
  var local: integer;

    procedure inner;
    begin
      count := count + 1;
      local := local + n * k;
      total := total + 1;
      s[k] := chr(ord('a') + count - 1)
    end;

  begin
    local := 0;
    inner; inner;
    writeln('middle ', k:1, ' local ', local:1)
  end;

  function sum(m: integer): integer;
    function add(x: integer): integer;
    begin
      add := x + m;
      if m = 0 then sum := x { the result of the enclosing function }
    end;
  begin
    if m = 0 then
    begin
      if add(100) <> 100 then writeln('wrong')
    end
    else sum := add(sum(m - 1))
  end;

begin
  count := 0;
  s := '...';
  middle(1); middle(3);
  writeln('outer ', n:1, ' count ', count:1, ' ', s, ' sum ', sum(4):1)
end;

{ a recursive routine whose nested routine reaches the right activation }
procedure levels(d: integer);
var mine: integer;
  procedure show;
  begin write(mine:1, ' ') end;
begin
  mine := d * 10;
  if d < 3 then levels(d + 1);
  show
end;

begin
  total := 0;
  outer(5);
  writeln('total ', total:1);
  levels(1);
  writeln
end.
