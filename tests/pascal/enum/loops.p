program loops(output);
{ Enumerations as control variables, array indexes, case selectors and set members. }
type suit = (clubs, diamonds, hearts, spades);
var s: suit; count: array[suit] of integer; red: set of suit;
begin
  for s := clubs to spades do count[s] := ord(s) * 10;
  for s := spades downto clubs do write(count[s]:3);
  writeln;
  red := [diamonds, hearts];
  for s := clubs to spades do
  begin
    case s of
      clubs: write('C');
      diamonds, hearts: write('R');
      spades: write('S')
    end;
    if s in red then write('+') else write('-')
  end;
  writeln
end.
