program extremes(output);
{ for loops to the last and from the first value of every kind of ordinal
  type: char up to chr(255) and down to chr(0), a subrange over all its
  values, an enumeration, boolean, and integer bounds held in variables
  at -maxint - 1 and maxint; each ends without wrapping around. }
type byte = 0..255; colour = (red, green, blue);
var i, n, lo, hi: integer; b: byte; c: char; e: colour; t: boolean;
begin
  n := 0; for c := chr(250) to chr(255) do n := n + ord(c); writeln(n:1);
  n := 0; for c := chr(5) downto chr(0) do n := n + 1; writeln(n:1);
  n := 0; for b := 250 to 255 do n := n + b; writeln(n:1);
  n := 0; for b := 5 downto 0 do n := n + b; writeln(n:1);
  lo := 0; hi := 255; n := 0; for b := lo to hi do n := n + 1; writeln(n:1);
  n := 0; for e := red to blue do n := n * 10 + ord(e) + 1; for e := blue downto red do n := n * 10 + ord(e) + 1;
  writeln(n:1);
  n := 0; for t := false to true do n := n * 10 + ord(t) + 1; for t := true downto false do n := n * 10 + ord(t) + 1;
  writeln(n:1);
  lo := -maxint - 1; n := 0; for i := lo + 1 downto lo do n := n + 1; writeln(n:1);
  hi := maxint; n := 0; for i := hi - 1 to hi do n := n + 1; writeln(n:1);
  n := 0; for i := maxint to maxint do n := n + 1; for i := lo to lo do n := n + 1; writeln(n:1);
  n := 0; for i := hi to lo do n := n + 1; for i := lo downto hi do n := n + 1; writeln(n:1)
end.
