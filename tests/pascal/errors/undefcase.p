program undefcase(output);
{ 6.7.1: an undefined case index. }
var k: integer;
begin
  writeln('before');
  case k of
    1: writeln('one');
    2: writeln('two')
  end;
  writeln('not detected')
end.
