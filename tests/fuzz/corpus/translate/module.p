module alpha;
import numbers;
function cube(n: integer): integer;
begin cube := n * n * n end;
procedure p(var s: string; c: char; r: real; b: boolean);
begin if b and (r > 0) then s := s + c end;
function f: string; forward;
function f;
begin f := 'x' end;
end.
