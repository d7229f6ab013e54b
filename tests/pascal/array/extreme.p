program extreme(output);
{ Arrays whose index types lie at the ends of integer, and sets at the
  ends of the set members 0..4095: indexing, loops over them, packed
  components, membership at both ends. }
type hi = 9223372036854775805..9223372036854775807;
  lo = -9223372036854775807..-9223372036854775805;
var a: array[hi] of integer; b: array[lo] of integer; i: hi; j: lo; k, n: integer;
  pa: packed array[hi] of char; s: set of 4093..4095; t: set of 0..4095;
begin
  for i := 9223372036854775805 to maxint do a[i] := i - 9223372036854775800;
  for j := -maxint to -9223372036854775805 do b[j] := j + 9223372036854775800;
  n := 0; for i := 9223372036854775805 to maxint do n := n + a[i]; writeln(n:1);
  n := 0; for j := -9223372036854775805 downto -maxint do n := n + b[j]; writeln(n:1);
  k := maxint; writeln(a[k]:1, ' ', b[-k]:1);
  pa[maxint] := 'z'; pa[9223372036854775805] := 'a'; pa[9223372036854775806] := 'm';
  writeln(pa[9223372036854775805], pa[9223372036854775806], pa[maxint]);
  s := [4093, 4095]; t := s + [0];
  writeln(ord(4095 in s):1, ord(4094 in s):1, ord(0 in t):1, ord(4093 in t):1);
  k := 4095; writeln(ord(k in t):1, ord((k - 1) in t):1);
  t := [0..4095]; n := 0; for k := 0 to 4095 do if k in t then n := n + 1; writeln(n:1);
  t := t - [1..4094]; writeln(ord(t = [0, 4095]):1)
end.
