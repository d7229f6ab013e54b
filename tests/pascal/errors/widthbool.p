program widthbool(output);
{ 6.9.3.1: a field width of zero for a boolean, in a procedure. }
procedure show(b: boolean; w: integer);
begin
  writeln(b:w)
end;
begin
  writeln('before');
  show(true, 0);
  writeln('not detected')
end.
