program outer(output);
{ A variable of an enclosing routine, read by a nested one before it was
  assigned. }
procedure run;
var total: integer;
  procedure add(n: integer);
  begin
    total := total + n
  end;
begin
  writeln('before');
  add(1);
  writeln(total)
end;
begin
  run
end.
