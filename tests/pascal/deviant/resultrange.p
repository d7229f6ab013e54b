program resultrange(output);
{ A function whose result type is written out instead of named by a type
  identifier (ISO 7185 6.6.2). }
function digit: 0..9;
begin digit := 7 end;
begin
end.
