program redefine(output);
{ Required names (integer, true, writeln's neighbours such as abs) may be
  declared again in an inner block, where they then mean the new thing. }
procedure p;
const true = 0;
type integer = char;
var abs: integer;
begin
  abs := 'a';
  writeln(abs, ' ', true:1)
end;
function maxint: boolean; begin maxint := false end;
begin
  p;
  writeln(maxint:6, ' ', abs(-3):1)
end.
