program boolenum(output);
{ boolean is the enumeration (false, true). }
var b: boolean; n: integer; a: array[boolean] of char;
begin
  writeln(ord(false):1, ' ', ord(true):1, ' ', succ(false):5, ' ', pred(true):6);
  writeln(false < true:5, ' ', true > true:6);
  a[false] := 'f'; a[true] := 't';
  n := 0;
  for b := false to true do begin write(a[b]); n := n + 1 end;
  writeln(' ', n:1);
  b := 3 > 2; writeln(a[b], a[not b])
end.
