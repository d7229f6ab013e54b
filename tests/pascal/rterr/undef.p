program undef(output);
{ Writing to a file that was never rewritten. }
var f: text;
begin
  writeln('before');
  writeln(f, 'x')
end.
