program bufeofok(output);
{ eof and eoln of a file whose buffer variable is a variable parameter do
  not change the file. }
var t: text;
  n: integer;
procedure look(var c: char);
begin
  if eoln(t) then n := 0 else n := 1
end;
begin
  rewrite(t);
  writeln(t, 'ab');
  reset(t);
  look(t^);
  writeln(not eof(t), ' ', n + 1:1)
end.
