program indexreal(output);
{ An array type whose index type is real. }
type t = array[real] of integer;
begin
end.
