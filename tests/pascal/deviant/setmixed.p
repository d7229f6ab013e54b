program setmixed(output);
{ A set constructor with members of two types. }
var s: set of char;
begin
  s := ['a', 1]
end.
