program gotoelse(output);
{ A goto from the then part of an if statement into its else part
  (ISO 7185 6.8.1). }
label 1;
begin
  if true then goto 1 else 1: writeln('x')
end.
