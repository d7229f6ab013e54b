program varparams(output);
{ var parameters are the actual variables: array elements, fields, a
  pointer's variable; two names for one variable inside the routine. }
type rec = record a, b: integer end;
var v: array[1..3] of integer; r: rec; p: ^integer; x: integer;
procedure inc(var n: integer); begin n := n + 1 end;
procedure both(var m, n: integer); begin m := m + 10; n := n + 100 end;
begin
  v[1] := 1; v[2] := 2; v[3] := 3;
  inc(v[2]); writeln(v[1]:1, v[2]:2, v[3]:2);
  r.a := 5; r.b := 6; inc(r.b); writeln(r.a:1, ' ', r.b:1);
  new(p); p^ := 9; inc(p^); writeln(p^:1);
  x := 0; both(x, x); writeln(x:1);
  x := 2; both(v[x], v[x - 1]); writeln(v[1]:1, ' ', v[2]:1)
end.
