program labeltwice(output);
{ A label that prefixes two statements. }
label 1;
begin
  1: writeln('a');
  1: writeln('b')
end.
