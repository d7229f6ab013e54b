program resetundefok(output);
{ The same local file, rewritten before reset: empty, at its end. }
procedure look;
var f: file of integer;
begin
  rewrite(f);
  reset(f);
  writeln(eof(f))
end;
begin
  look
end.
