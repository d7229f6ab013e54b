program redefineused(output);
{ A name of an outer block used in a block and then defined there again. }
type t = integer;
procedure p; var x: t; t: real; begin end;
begin
end.
