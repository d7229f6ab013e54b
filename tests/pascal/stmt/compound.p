program compound(output);
{ Empty statements: around semicolons, before end, as the body of a loop;
  compound statements nested. }
var i: integer;
begin
  ;;
  i := 1;;
  begin end;
  begin ; end;
  begin begin i := i + 1 end; ; begin end end;
  while i < 5 do i := i + 1;
  for i := 1 to 3 do ; i := 3;
  if i = 3 then else ;
  repeat until true;
  writeln('done ', i:1);
end.
