program labelrange(output);
{ A label beyond 9999. }
label 10000;
begin
end.
