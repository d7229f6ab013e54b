program undefpackedrec(output);
{ 6.7.1: an undefined field of a packed record. }
var d: packed record day: 1..31; month: 1..12; year: 0..9999 end;
begin
  d.day := 3; d.year := 2000;
  writeln('before');
  writeln(d.month:1);
  writeln('not detected')
end.
