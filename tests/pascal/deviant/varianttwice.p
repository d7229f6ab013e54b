program varianttwice(output);
{ A case constant of a variant part given to two variants (ISO 7185 6.4.3.3). }
type shape = record
    case round: boolean of
      true: (radius: real);
      false, true: (side: real)
  end;
begin
end.
