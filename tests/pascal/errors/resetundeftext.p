program resetundeftext(output);
{ 6.6.5.2: reset of a text file given as a variable parameter, never
  written. }
var t: text;
procedure open(var x: text);
begin
  reset(x)
end;
begin
  writeln('before');
  open(t);
  writeln('not detected')
end.
