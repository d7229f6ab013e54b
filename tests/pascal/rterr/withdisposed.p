program withdisposed(output);
{ A field of the record of with p^ used after p was disposed in the with
  statement. }
type link = ^node; node = record value: integer; next: link end;
var p: link;
begin
  new(p);
  with p^ do
    begin
      value := 1;
      next := nil;
      writeln('before');
      dispose(p);
      writeln(value)
    end
end.
