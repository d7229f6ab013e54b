program undefconfok(output);
{ Conformant array parameters, value and variable, with an undefined
  component that is not read. }
var v: array [1..3] of char;
function first(a: array [lo..hi: integer] of char): char;
begin
  first := a[lo]
end;
procedure second(var a: array [lo..hi: integer] of char);
begin
  writeln(a[lo + 1])
end;
begin
  v[1] := 'a'; v[2] := 'b';
  write(first(v));
  second(v)
end.
