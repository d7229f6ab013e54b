program prog;
import fz;
var k: integer;
begin
  k := twice(3);
  greet('a')
end.
%%
module fz;
import numbers;
function twice(n: integer): integer;
procedure greet(who: string);
end.
