program twolabels(output);
{ A statement prefixed by two labels: a statement has one label at most
  (ISO 7185 6.8.1). }
label 1, 2;
begin
  1: 2: writeln('x');
  goto 2
end.
