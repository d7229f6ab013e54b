program buftextvarok(output);
{ The buffer variable of a text file given as a variable parameter and
  only read there. }
var t: text;
  d: char;
procedure look(var c: char);
begin
  write(c, ' ')
end;
begin
  rewrite(t);
  writeln(t, 'abc');
  reset(t);
  look(t^);
  read(t, d);
  read(t, d);
  writeln(d)
end.
