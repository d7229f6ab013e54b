program passon(output);
{ A procedural parameter passed on to another routine, and called from
  several levels down. }
function add1(n: integer): integer; begin add1 := n + 1 end;
function compose(function f(n: integer): integer; n, times: integer): integer;
begin if times = 0 then compose := n else compose := compose(f, f(n), times - 1) end;
function via(function g(n: integer): integer; n: integer): integer;
begin via := compose(g, n, 5) end;
procedure outer;
var base: integer;
  function addbase(n: integer): integer; begin addbase := n + base end;
begin base := 10; writeln(via(addbase, 0):1) end;
begin
  writeln(via(add1, 0):1);
  outer
end.
