program casenone(output);
{ 6.8.3.5: a case index that no case constant names. }
var n: integer;
begin
  n := 4;
  writeln('before');
  case n of
    1, 2: writeln('small');
    3: writeln('three');
    5, 6, 7, 8, 9: writeln('large')
  end;
  writeln('not detected')
end.
