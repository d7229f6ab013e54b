program getgenerate(output);
{ 6.6.5.2: get on a file being generated, in a nested routine. }
var f: file of boolean;
procedure outer;
  procedure inner;
  begin
    writeln('before');
    get(f)
  end;
begin
  inner
end;
begin
  rewrite(f);
  write(f, true);
  outer;
  writeln('not detected')
end.
