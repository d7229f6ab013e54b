program undefptrnested(output);
{ 6.5.4: a nested procedure follows a pointer of the routine around it
  that was never assigned. }
type ref = ^real;
procedure outer;
var p: ref;
  procedure inner;
  begin
    p^ := 1.0
  end;
begin
  writeln('before');
  inner
end;
begin
  outer;
  writeln('not detected')
end.
