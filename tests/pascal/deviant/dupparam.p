program dupparam(output);
{ Two parameters of one name. }
procedure p(a: integer; a: real); begin end;
begin
end.
