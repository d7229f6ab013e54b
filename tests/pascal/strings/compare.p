program compare(output);
{ Strings compare character by character; a prefix comes first. }
var a, b, e: string;
begin
  a := 'abc'; b := 'abd'; e := '';
  writeln(a < b:6, a = b:6, a <> b:6, a > b:6);
  b := 'ab';
  writeln(b < a:6, a > b:6, e < b:6, e = '':6);
  b := 'abc';
  writeln(a = b:6, a <= b:6, a >= b:6);
  writeln('Z' < a:6, a = 'abc':6, 'b' > a:6)
end.
