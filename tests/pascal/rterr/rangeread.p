program rangeread(input, output);
{ read into a subrange variable of a number outside it. }
var d: 0..9;
begin
  read(d); writeln(d:1);
  writeln('before');
  read(d)
end.
