program procmodule(output);
import fz;
var v: vec; k: integer;
function sq(x: integer): integer; begin sq := x * x end;
begin
  fill(v, 2);
  k := apply(sq, 3);
  writeln(k, v[2]:4:1, total)
end.
%%
module fz;
type vec {=fz_vec} = array [1..4] of real;
var total {=fz_total}: integer;
procedure fill {=fz_fill}(var a: array [lo..hi: integer] of real; x: real);
function apply {=fz_apply}(function f(x: integer): integer; n: integer): integer;
end.
