program widthvar(output);
{ 6.9.3.1: a field width that a routine sets to zero, writing to a text
  file that is not output. }
var t: text;
  w: integer;
procedure narrow(var x: integer);
begin
  x := x - 5
end;
begin
  rewrite(t);
  w := 5;
  writeln(t, 1:w);
  narrow(w);
  writeln('before');
  writeln(t, 1:w);
  writeln('not detected')
end.
