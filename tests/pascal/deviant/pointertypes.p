program pointertypes(output);
{ Two pointer types written alike are two types (ISO 7185 6.4.4, 6.4.7):
  one cannot be assigned to the other. }
var p: ^integer; q: ^integer;
begin
  new(p);
  q := p
end.
