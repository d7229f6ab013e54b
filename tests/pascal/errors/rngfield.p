program rngfield(output);
{ 6.8.2.2: a field of a record of an array assigned a value outside its
  subrange, through a with statement. }
type date = record day: 1..31; month: 1..12 end;
var dates: array [1..3] of date;
  i: integer;
begin
  for i := 1 to 3 do
    with dates[i] do begin
      day := 10 * i;
      month := i
    end;
  writeln('before');
  with dates[3] do day := day + 2;
  writeln('not detected')
end.
