program procparamundef(output);
{ 6.7.1: a procedure passed as a parameter reads an undefined local of the
  routine it was declared in. }
procedure apply(procedure act);
begin
  act
end;
procedure outer;
var count: integer;
  procedure bump;
  begin
    count := count + 1
  end;
begin
  writeln('before');
  apply(bump);
  writeln('not detected')
end;
begin
  outer
end.
