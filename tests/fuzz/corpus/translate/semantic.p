program t;
import numbers, fz;
var i: integer; b: boolean;
procedure p; forward;
procedure q(a: integer); forward;
procedure q(a: real); begin end;
begin
  i[1] := 'a';
  read(b);
  writeln(p)
end.
%%
module fz;
function gcd(a: integer; b: integer): integer;
end.
