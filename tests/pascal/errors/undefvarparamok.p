program undefvarparamok(output);
{ The same, with the routine only assigning its variable parameter first. }
var total: integer;
procedure clear(var acc: integer);
begin
  acc := 0
end;
procedure addto(var acc: integer; n: integer);
begin
  acc := acc + n
end;
begin
  clear(total);
  addto(total, 5);
  writeln(total:1)
end.
