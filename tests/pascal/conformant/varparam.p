program varparam(output);
{ A var conformant array changes the actual array; the index type may be
  a subrange of any ordinal type. }
type colour = (red, green, blue, white);
  counts = array[green..white] of integer;
  letters = array['a'..'e'] of integer;
var c: counts; l: letters; col: colour; ch: char;
procedure clear(var a: array[lo..hi: colour] of integer; v: integer);
var k: colour;
begin for k := lo to hi do a[k] := v + ord(k) end;
procedure bump(var a: array[first..last: char] of integer);
var k: char;
begin for k := first to last do a[k] := a[k] + ord(k) - ord(first) end;
begin
  clear(c, 10);
  for col := green to white do write(c[col]:3); writeln;
  for ch := 'a' to 'e' do l[ch] := 100;
  bump(l);
  for ch := 'a' to 'e' do write(l[ch]:4); writeln
end.
