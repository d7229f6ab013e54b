program putwith(output);
{ put of a file while its buffer variable is the record of a with
  statement. }
type pair = record a, b: integer end;
var f: file of pair;
begin
  rewrite(f);
  with f^ do begin
    a := 1;
    b := 2;
    writeln('before');
    put(f)
  end
end.
