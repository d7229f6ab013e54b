program forguard(output);
{ a for statement whose first value the statements before show to be
  below its last (5 mod 4 downto 2): it runs no pass, and gcc, which may
  follow its loop from a value past the end, takes the C without a warning }
type one = (only); small = 0..5; letters = 'c'..'j'; two = packed array [boolean] of char;
var a: array [one] of small; s: set of letters; t: two; i: integer;
begin
  a[only] := 5; s := []; t[false] := chr(1); t[true] := chr(135);
  case a[only] of
  1, 2: ;
  4: s := (([] + s) * (['f'] * [t[false], 'c']));
  5: for i := (a[only] mod 4) downto 2 do
  end;
  writeln(a[only]:1, ' ', ord('f' in s):1)
end.
