program resetundef(output);
{ 6.6.5.2: reset of a local file that was never written. }
procedure look;
var f: file of integer;
begin
  writeln('before');
  reset(f);
  writeln('not detected')
end;
begin
  look
end.
