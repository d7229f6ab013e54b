program stringlength(output);
{ A string constant of another length than the packed array of char. }
var s: packed array[1..4] of char;
begin
  s := 'abc'
end.
