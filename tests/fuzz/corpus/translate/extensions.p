program extensions;
var s: string; i: integer; my_var: packed array [1..3] of char;
begin
  s := 'ab' + 'c'; my_var := 'xyz';
  for i := 1 to 12 do
    case i of
      1..3: write(length(s));
      4: write(copy(s, 1, 2), pos('b', s));
    otherwise write(-i * -2)
    end;
  writeln('', my_var + s);
  halt(0)
end.
