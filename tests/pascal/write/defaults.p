program defaults(output);
{ Default field widths: integers, booleans and chars take the places they
  need; strings their length; reals 22 places in the floating-point form. }
var i: integer; r: real; b: boolean; c: char;
begin
  i := -17; b := true; c := 'q';
  writeln(0, ' ', 5, ' ', i, ' ', maxint, '|');
  writeln(b, ' ', false, ' ', not b, '|');
  writeln(c, 'abc', '''', '|');
  r := 3.14; writeln(r, '|');
  writeln(-r, '|');
  r := 0; writeln(r, '|');
  r := 1.0e100; writeln(r, '|');
  r := 2.5e-7; writeln(r, '|');
  r := 123456.789; writeln(r, '|');
  r := -1; writeln(r, '|')
end.
