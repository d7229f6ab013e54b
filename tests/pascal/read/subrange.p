program subrange(input, output);
{ read into variables of subrange types, of char subranges and of real. }
var d: 0..9; l: 'a'..'z'; r: real; n: -5..5;
begin
  read(d, n, r); read(l); read(l);
  writeln(d:1, ' ', n:1, ' ', r:4:1, ' ', l)
end.
