program dupproc(output);
{ A procedure declared twice. }
procedure p; begin end;
procedure p; begin end;
begin
end.
