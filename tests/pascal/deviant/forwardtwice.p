program forwardtwice(output);
{ A procedure declared forward twice (ISO 7185 6.6.1). }
procedure p; forward;
procedure p; forward;
procedure p; begin end;
begin
  p
end.
