program prog(output);
import lib;
{ A name declared in the program hides the imported one; the module's own
  routines still use theirs. }
function name: integer;
begin name := 2 end;
begin
  writeln(name:1, ' ', other:1)
end.
