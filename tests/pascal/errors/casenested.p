program casenested(output);
{ 6.8.3.5: the inner of two nested case statements has no label for its
  index. }
var a, b: integer;
begin
  a := 1; b := 3;
  writeln('before');
  case a of
    1: case b of
         1: writeln('1 1');
         2: writeln('1 2')
       end;
    2: writeln('2')
  end;
  writeln('not detected')
end.
