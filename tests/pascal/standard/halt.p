program halt1(output);
{ halt ends the program at once. }
begin
  writeln('before');
  halt;
  writeln('after')
end.
