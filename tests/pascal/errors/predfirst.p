program predfirst(output);
{ 6.6.6.4: pred of the first value of an enumerated type, in a function. }
type level = (low, mid, high);
function lower(l: level): level;
begin
  lower := pred(l)
end;
begin
  writeln(ord(lower(high)):1);
  writeln('before');
  writeln(ord(lower(low)):1);
  writeln('not detected')
end.
