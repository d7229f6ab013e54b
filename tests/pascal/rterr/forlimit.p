program forlimit(output);
{ A for loop whose final value lies outside its control variable's type. }
var d: 0..9; n: integer;
begin
  n := 10;
  writeln('before');
  for d := 0 to n do write(d:1)
end.
