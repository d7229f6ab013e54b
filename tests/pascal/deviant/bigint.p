program bigint(output);
{ An integer literal beyond maxint. }
var i: integer;
begin
  i := 99999999999999999999
end.
