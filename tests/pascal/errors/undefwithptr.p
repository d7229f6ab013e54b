program undefwithptr(output);
{ 6.7.1: a with statement on a variable made by new reads a field that
  was never assigned. }
type ref = ^rec;
  rec = record a, b: real end;
var p: ref;
  s: real;
begin
  new(p);
  with p^ do begin
    a := 1.0;
    writeln('before');
    s := a + b
  end;
  writeln('not detected')
end.
