program fields(output);
{ A real field of a record that was never assigned, beside one that was. }
var r: record x, y: real end;
begin
  r.x := 1.5;
  writeln(r.x:4:1);
  writeln('before');
  writeln(r.y:4:1)
end.
