program negmin(output);
{ The negation of the smallest integer, written with constants only. }
begin
  writeln('before');
  writeln(-(-maxint - 1))
end.
