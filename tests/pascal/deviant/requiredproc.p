program requiredproc(output);
{ A required procedure given as an actual procedural parameter
  (ISO 7185 6.6.3.1: only a procedure declared in the program). }
procedure apply(procedure p(c: char));
begin p('x') end;
begin
  apply(write)
end.
