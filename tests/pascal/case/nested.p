program nested(output);
{ case statements nested, with compound limbs, in a function, the selector
  an expression evaluated once. }
var i, j, calls: integer;
function kind(n: integer): char;
begin
  case n mod 3 of
    0: kind := 'a';
    1: case n mod 2 of 0: kind := 'b'; 1: kind := 'c' end;
    2: begin kind := 'd'; if n > 5 then kind := 'D' end
  end
end;
function sel: integer; begin calls := calls + 1; sel := 2 end;
begin
  for i := 0 to 8 do write(kind(i));
  writeln;
  calls := 0; j := 0;
  case sel of 1: j := 1; 2: j := 2; 3: j := 3 end;
  writeln(j:1, ' ', calls:1)
end.
