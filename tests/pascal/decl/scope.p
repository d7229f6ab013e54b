program scope(output);
{ An inner declaration hides an outer one of the same name, for its block
  only; the outer one is unchanged. }
const k = 1;
type t = integer;
var x: integer; y: real;
procedure inner;
const k = 2;
type t = char;
var x: t;
begin
  x := 'z';
  writeln('inner ', k:1, ' ', x, ' ', y:4:1)
end;
procedure deeper;
var y: integer;
  procedure deepest;
  var x: boolean;
  begin
    x := true; y := 7;
    writeln('deepest ', x:5, ' ', y:1, ' ', k:1)
  end;
begin
  y := 3; deepest; writeln('deeper ', y:1)
end;
begin
  x := 42; y := 1.5;
  inner; deeper;
  writeln('outer ', x:1, ' ', y:4:1, ' ', k:1)
end.
