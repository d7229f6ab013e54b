program gotocase(output);
{ A goto from one limb of a case statement into another (ISO 7185 6.8.1). }
label 1;
var i: integer;
begin
  i := 1;
  case i of
    1: goto 1;
    2: 1: writeln('two')
  end
end.
