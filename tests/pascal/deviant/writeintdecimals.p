program writeintdecimals(output);
{ Decimals given for an integer: only a real takes them (ISO 7185 6.9.3.1). }
var i: integer;
begin
  i := 1;
  write(i:5:2)
end.
