program subrange(input, output);
{ read into variables of subrange types, of char subranges and of real. }
var d: 0..9; l: 'a'..'z'; r: real; n: -5..5; blank: char;
begin
  read(d, n, r); read(blank); read(l);
  writeln(d:1, ' ', n:1, ' ', r:4:1, ' ', l)
end.
