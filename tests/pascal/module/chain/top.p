program top(output);
import middle;
{ Imports only middle; what middle imports is linked in too. }
begin
  writeln(inc2(40):1)
end.
