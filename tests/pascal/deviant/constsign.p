program constsign(output);
{ A sign before a constant identifier of type char (ISO 7185 6.3). }
const letter = 'a'; other = -letter;
begin
end.
