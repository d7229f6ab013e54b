program filevalue(output);
{ A file as a value parameter. }
procedure p(f: text); begin end;
begin
end.
