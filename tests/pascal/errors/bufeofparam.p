program bufeofparam(output);
{ 6.6.5.2: the buffer variable of a file at its end, read by a routine
  given the file as a variable parameter. }
type numbers = file of integer;
var f: numbers;
function peek(var g: numbers): integer;
begin
  peek := g^
end;
begin
  rewrite(f);
  write(f, 4);
  reset(f);
  writeln(peek(f):1);
  get(f);
  writeln('before');
  writeln(peek(f):1)
end.
