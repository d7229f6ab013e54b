program forwardmissing(output);
{ A routine declared forward whose body never comes. }
procedure p; forward; begin end.
