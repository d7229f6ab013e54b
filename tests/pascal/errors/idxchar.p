program idxchar(output);
{ 6.5.3.2: an array indexed by a subrange of char, given a char outside
  it, through a variable parameter. }
type counts = array ['a'..'z'] of integer;
var n: counts;
  c: char;
procedure tally(var t: counts; c: char);
begin
  t[c] := t[c] + 1
end;
begin
  for c := 'a' to 'z' do n[c] := 0;
  tally(n, 'q');
  writeln('before');
  tally(n, 'Q');
  writeln('not detected')
end.
