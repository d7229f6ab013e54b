program undefnestedok(output);
{ The same shape with the outer local assigned before the call. }
procedure outer;
var limit: integer;
  procedure inner;
  var k: integer;
  begin
    k := limit * 2;
    writeln(k:1)
  end;
begin
  limit := 7;
  inner
end;
begin
  outer
end.
