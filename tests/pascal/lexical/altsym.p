program altsym(output);
{ The alternative symbols: (. and .) for brackets, @ for the arrow. }
type ptr = @integer;
var a: array(.1..3.) of integer; p: ptr;
begin
  a(.1.) := 10; a[2] := 20; a(.3] := 30;
  writeln(a[1]:1, ' ', a(.2.):1, ' ', a[3]:1);
  new(p); p@ := 7; writeln(p^:1, ' ', p@:1)
end.
