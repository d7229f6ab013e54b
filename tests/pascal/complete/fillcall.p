program fillcall(output);
{ An array of the program assigned throughout, then given undefined
  components by a routine called; and one passed as a variable
  parameter. }
type vector = array [1..3] of integer;
var a, b, c: vector; i: integer;
procedure clear;
var empty: vector;
begin a := empty end;
procedure take(var v: vector);
var w: vector;
begin w[1] := 0; v := w end;
begin
  for i := 1 to 3 do begin a[i] := i; b[i] := i end;
  take(b);
  writeln(b[1]);
  clear;
  writeln('before');
  writeln(a[1])
end.
