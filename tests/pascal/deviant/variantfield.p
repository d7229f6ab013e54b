program variantfield(output);
{ One field name in two variants of a record (ISO 7185 6.4.3.3). }
type r = record
    case b: boolean of
      true: (x: integer);
      false: (x: real)
  end;
begin
end.
