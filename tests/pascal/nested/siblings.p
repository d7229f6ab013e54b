program siblings(output);
{ Nested routines call their siblings, their enclosing routine and
  routines of the program. }
var log: integer;
procedure note(k: integer); begin log := log * 10 + k end;
procedure outer(n: integer);
  procedure a; begin note(1) end;
  procedure b; begin a; note(2) end;
  procedure c; begin b; a; if n > 0 then outer(n - 1) end;
begin c end;
begin
  log := 0; outer(1); writeln(log:1)
end.
