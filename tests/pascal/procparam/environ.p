program environ(output);
{ A nested routine passed as a parameter keeps its environment: the
  variables of the call it was passed from, also from a deeper call. }
procedure apply(procedure p; times: integer);
var i: integer;
begin for i := 1 to times do p end;
procedure counter(start: integer);
var count: integer;
  procedure step; begin count := count + start end;
  procedure inner(k: integer);
    procedure both; begin step; count := count + k end;
  begin apply(both, 2) end;
begin
  count := 0;
  apply(step, 3); writeln(count:1);
  inner(100); writeln(count:1);
  if start < 3 then counter(start + 1);
  writeln(start:1, ':', count:1)
end;
begin counter(1) end.
