program resetrecfile(output);
{ 6.6.5.2: reset of a file that is a field of a record, never written. }
type log = record count: integer; data: file of integer end;
var r: log;
begin
  r.count := 0;
  writeln('before');
  reset(r.data);
  writeln('not detected')
end.
