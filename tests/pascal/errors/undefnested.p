program undefnested(output);
{ 6.7.1: a nested procedure reads a local of the routine around it that
  was never assigned. }
procedure outer;
var limit: integer;
  procedure inner;
  var k: integer;
  begin
    writeln('before');
    k := limit * 2;
    writeln('not detected', k)
  end;
begin
  inner
end;
begin
  outer
end.
