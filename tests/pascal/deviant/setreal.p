program setreal(output);
{ A set of a base type that is not ordinal. }
type s = set of real;
begin
end.
