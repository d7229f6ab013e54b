program casesub(output);
{ 6.8.3.5: a case index of a subrange type whose value no label names. }
type digit = 0..9;
var d: digit;
begin
  d := 7;
  writeln('before');
  case d of
    0, 1, 2, 3, 4, 5: writeln('low');
    6, 8, 9: writeln('high')
  end;
  writeln('not detected')
end.
