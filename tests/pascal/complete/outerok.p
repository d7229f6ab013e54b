program outerok(output);
{ The same, with the variable assigned first. }
procedure run;
var total: integer;
  procedure add(n: integer);
  begin
    total := total + n
  end;
begin
  total := 0;
  add(1);
  add(2);
  writeln(total)
end;
begin
  run
end.
