program subrangeempty(output);
{ A subrange whose first bound is above its second. }
type t = 10..1;
begin
end.
