program packedconf(output);
{ Packed conformant arrays of char: strings of any length, string constants
  as values. }
type name = packed array[1..5] of char; long = packed array[1..12] of char;
var n: name; l: long;
procedure show(s: packed array[lo..hi: integer] of char);
var k: integer;
begin
  write(hi - lo + 1:1, ' [');
  for k := lo to hi do write(s[k]);
  writeln(']')
end;
procedure upcase(var s: packed array[lo..hi: integer] of char);
var k: integer;
begin
  for k := lo to hi do
    if (s[k] >= 'a') and (s[k] <= 'z') then s[k] := chr(ord(s[k]) - 32)
end;
begin
  n := 'hello'; l := 'conformant a';
  show(n); show(l); show('constant');
  upcase(n); upcase(l); show(n); show(l)
end.
