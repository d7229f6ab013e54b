program writeinput(input, output);
{ 6.6.5.2: write to the required file input, which is being inspected. }
begin
  writeln('before');
  write(input, 'x');
  writeln('not detected')
end.
