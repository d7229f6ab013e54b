program roundok(output);
{ round away from zero at a half, trunc toward zero. }
begin
  writeln(round(2.5):1, ' ', round(-2.5):1, ' ', trunc(-2.7):1, ' ', trunc(2.7):1)
end.
