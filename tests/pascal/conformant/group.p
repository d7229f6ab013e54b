program group(output);
{ Two conformant parameters in one group share their bounds; an array of
  another length goes through the same routine in another call. }
type three = array[1..3] of integer; five = array[0..4] of integer;
var a, b: three; c, d: five; i: integer;
function dot(x, y: array[lo..hi: integer] of integer): integer;
var k, s: integer;
begin s := 0; for k := lo to hi do s := s + x[k] * y[k]; dot := s end;
begin
  for i := 1 to 3 do begin a[i] := i; b[i] := 10 * i end;
  for i := 0 to 4 do begin c[i] := 1; d[i] := i end;
  writeln(dot(a, b):1, ' ', dot(c, d):1, ' ', dot(a, a):1)
end.
