program fieldsok(output);
{ The same, with both fields assigned. }
var r: record x, y: real end;
begin
  r.x := 1.5;
  r.y := 2.5;
  writeln(r.x:4:1);
  writeln(r.y:4:1)
end.
