program notwritetext(output);
{ 6.6.5.2: writeln to a text file being read, in a procedure. }
var t: text;
procedure log(n: integer);
begin
  writeln(t, n:1)
end;
begin
  rewrite(t);
  log(1);
  reset(t);
  writeln('before');
  log(2);
  writeln('not detected')
end.
