program succbool(output);
{ 6.6.6.4: succ of true. }
var b: boolean;
begin
  b := true;
  writeln('before');
  b := succ(b);
  writeln('not detected')
end.
