program setrange(output);
{ 6.8.2.2: a set constructor's range reaching below the base type of the
  variable, a field of a record. }
var r: record s: set of 'a'..'z' end;
  c: char;
begin
  c := 'A';
  writeln('before');
  r.s := [c..'c'];
  writeln('not detected')
end.
