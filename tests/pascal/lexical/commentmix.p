program commentmix(output);
{ The two opening and the two closing marks are the same symbol. }
var i: integer;
begin
  i := 1;
  { opened with a brace, closed with a star and parenthesis *) i := 2;
  writeln(i:1);
  (* opened with a parenthesis and star, closed with a brace } i := 3;
  writeln(i:1)
end.
