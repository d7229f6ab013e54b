program paramtype(output);
{ A parameter whose type is written out instead of named. }
procedure p(a: array[1..3] of integer); begin end;
begin
end.
