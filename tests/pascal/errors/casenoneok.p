program casenoneok(output);
{ Case indices that the labels name. }
var n, m: integer;
begin
  n := 3; m := 7;
  case n of
    1, 2: write('small');
    3: write('three');
    5, 6, 7, 8, 9: write('large')
  end;
  write(' ');
  case m of
    1, 2: writeln('small');
    3: writeln('three');
    5, 6, 7, 8, 9: writeln('large')
  end
end.
