program buftextvar(output);
{ 6.5.5: read from a text file while its buffer variable, a char, is a
  variable parameter. }
var t: text;
procedure look(var c: char);
var d: char;
begin
  writeln('before');
  read(t, d);
  writeln('not detected')
end;
begin
  rewrite(t);
  writeln(t, 'abc');
  reset(t);
  look(t^)
end.
