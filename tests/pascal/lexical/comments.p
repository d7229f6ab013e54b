program comments(output);
{ a comment in braces }
(* a comment in parentheses and stars *)
var i: integer; { a comment after a declaration }
begin
  i := 1; { the next lines are one comment
  i := 2;
  }
  writeln('one: ', i:1);
  i := (* inline *) 3;
  writeln('three: ', i:1);
  { a brace comment holding (* } i := 4;
  writeln('four: ', i:1);
  (* a comment holding { *) i := 5;
  writeln('five: ', i:1);
  { a { does not nest } i := 6;
  writeln('six: ', i:1);
  { either opening mark is closed by either closing mark *) i := 7;
  writeln('seven: ', i:1);
  (* as the standard has it } i := 8;
  writeln('eight: ', i:1);
  writeln('{ not a comment }');
  writeln('(* nor this *)')
end.
