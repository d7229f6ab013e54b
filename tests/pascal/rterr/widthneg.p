program widthneg(output);
{ The most negative field width for a real. }
var w: integer;
begin
  w := -maxint - 1;
  writeln('before');
  writeln(2.5:w)
end.
