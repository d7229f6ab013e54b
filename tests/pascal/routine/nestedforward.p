program nestedforward(output);
{ Forward declarations among nested routines: mutual recursion of siblings
  that use their parent's variables, one level and two levels down. }
var total: integer;

procedure outer(n: integer);
var depth: integer;
  function a(k: integer): integer; forward;
  function b(k: integer): integer;
  begin
    depth := depth + 1;
    if k <= 0 then b := n else b := a(k - 1) + 1
  end;
  function a;
  begin
    if k <= 0 then a := depth else a := b(k - 1) * 2
  end;
  procedure inner;
    procedure p2(x: integer); forward;
    procedure p1(x: integer);
    begin
      if x > 0 then p2(x - 1);
      total := total + x
    end;
    procedure p2;
    begin
      if x > 0 then p1(x - 1);
      total := total + x * 10
    end;
  begin
    p1(4)
  end;
begin
  depth := 0;
  writeln(a(5):1, ' ', depth:1);
  inner
end;

begin
  total := 0;
  outer(3);
  writeln(total:1)
end.
