program undefreadok(output);
{ A variable defined by read. }
var t: text;
  a: integer;
begin
  rewrite(t);
  writeln(t, '4');
  reset(t);
  read(t, a);
  writeln(a:1)
end.
