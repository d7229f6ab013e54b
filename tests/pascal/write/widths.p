program widths(output);
{ Values right-aligned in fields wider than they need; integers in fields
  too narrow take the places they need. }
var i: integer; w: integer;
begin
  i := 5;
  writeln(i:3, '|', -i:3, '|', 12345:3, '|', 0:1, '|', -12345:6, '|');
  writeln('a':3, '|', 'abc':5, '|', 'abc':3, '|');
  writeln(true:6, '|', false:6, '|', true:4, '|', false:5, '|');
  w := 4; writeln(i:w, '|', 'x':w, '|', i:w + 2, '|');
  write(output, 'explicit'); writeln(output, ' output':8);
  writeln(1:1, 2:2, 3:3, 4:4)
end.
