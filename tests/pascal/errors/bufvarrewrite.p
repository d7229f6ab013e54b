program bufvarrewrite(output);
{ 6.5.5: rewrite, in a nested routine, of a file whose buffer variable is
  the variable parameter of the routine around it. }
var f: file of char;
procedure outer(var c: char);
  procedure inner;
  begin
    rewrite(f)
  end;
begin
  c := 'a';
  writeln('before');
  inner;
  writeln('not detected')
end;
begin
  rewrite(f);
  outer(f^)
end.
