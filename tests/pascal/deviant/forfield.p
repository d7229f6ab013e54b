program forfield(output);
{ A field of a record, named through with, as the control variable: it
  must be an entire variable (ISO 7185 6.8.3.9). }
var r: record f: integer end;
begin
  with r do
    for f := 1 to 2 do writeln(f)
end.
