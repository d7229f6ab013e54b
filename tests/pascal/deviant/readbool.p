program readbool(input, output);
{ read into a boolean variable. }
var b: boolean;
begin
  read(b)
end.
