program widthok(output);
{ Widths of one and more: a width below the length of a string writes its
  first characters. }
var w: integer;
begin
  w := 1;
  writeln(5:5, '|', 'c':w, '|', true:w, '|', 'ab':5, '|', 'ab':w, '|', 2.5:w:2)
end.
