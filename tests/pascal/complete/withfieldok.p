program withfieldok(output);
{ The same, with both fields assigned, in a with statement on a variable
  made by new. }
type link = ^node;
  node = record a, b: integer end;
var p: link;
begin
  new(p);
  with p^ do begin
    a := 1;
    b := 2;
    writeln(a, b)
  end
end.
