program sqrtrec(output);
{ 6.6.6.2: sqrt of a negative field of a record, through a with
  statement. }
var r: record x, y: real end;
begin
  r.x := 4.0; r.y := -4.0;
  writeln('before');
  with r do x := sqrt(y);
  writeln('not detected')
end.
