program undefstrrec(output);
{ 6.7.1: a string field of a record of an array compared while one of its
  characters is undefined. }
type name = packed array [1..4] of char;
  person = record n: name; age: integer end;
var p: array [1..2] of person;
begin
  p[1].n := 'anna';
  p[2].n[1] := 'b';
  writeln('before');
  if p[1].n < p[2].n then writeln('less');
  writeln('not detected')
end.
