program tagreal(output);
{ A variant part whose tag type is real, not ordinal (ISO 7185 6.4.3.3). }
type r = record
    case size: real of
      1: (n: integer)
  end;
begin
end.
