program readrange(input, output);
{ 6.6.5.2, 6.9.1: read of a number outside the subrange of the variable,
  a field of a record of an array. }
type date = record day: 1..31; month: 1..12 end;
var d: array [1..2] of date;
begin
  read(d[1].month);
  writeln(d[1].month:1);
  writeln('before');
  read(d[2].month);
  writeln('not detected')
end.
