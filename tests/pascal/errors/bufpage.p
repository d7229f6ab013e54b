program bufpage(output);
{ 6.5.5: page of a text file while its buffer variable is a variable
  parameter. }
var t: text;
procedure mark(var c: char);
begin
  c := 'x';
  writeln('before');
  page(t)
end;
begin
  rewrite(t);
  mark(t^);
  writeln('not detected')
end.
