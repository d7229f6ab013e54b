program noresult(output);
{ A function that ends without having assigned its result. }
function f(n: integer): integer; begin if n > 0 then f := n end; begin writeln('before'); writeln(f(0)) end.
