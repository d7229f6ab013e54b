{ The extension type string: assignment from constants, characters and
  packed arrays of char, concatenation, comparison, indexing, length, copy
  and pos, string parameters and results, and writing in a field. }
program strings(output);
var
  s, t: string;
  a: packed array [1..3] of char;
  i: integer;

function rev(x: string): string;
var r: string; i: integer;
begin
  r := '';
  for i := length(x) downto 1 do r := r + x[i];
  rev := r
end;

procedure append(var x: string; c: char);
begin x := x + c end;

begin
  s := 'hello';
  t := s + ', ' + 'world';
  writeln(t, ' ', length(t):1);
  a := 'abc';
  s := a;
  append(s, 'd');
  writeln(s, ' ', rev(s), ' ', s < t, ' ', s = 'abcd', ' ', 'b' < s);
  s[1] := 'A';
  writeln(s, ' ', s[2], ' ', copy(t, 8, 5), ' ', pos('wor', t):1, ' ', pos('x', t):1);
  s := '';
  for i := 1 to 255 do s := s + 'x';
  writeln(length(s):1);
  writeln('[', 'ab':4, '][', t:3, ']')
end.
