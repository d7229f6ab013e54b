program resultbool(output);
{ 6.6.2: a boolean function with a case statement that assigns its result
  in some limbs only. }
type kind = (a, b, c);
function isfirst(k: kind): boolean;
begin
  case k of
    a: isfirst := true;
    b: isfirst := false;
    c: 
  end
end;
begin
  writeln(isfirst(a));
  writeln('before');
  writeln(isfirst(c))
end.
