program pageinput(input, output);
{ 6.9.5: page of input, which is being inspected. }
begin
  writeln('before');
  page(input);
  writeln('not detected')
end.
