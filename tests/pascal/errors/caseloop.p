program caseloop(output);
{ 6.8.3.5: a case statement in a loop over the characters of a string,
  one without a label. }
var s: packed array [1..5] of char;
  i: integer;
begin
  s := 'abc?d';
  i := 1;
  while i <= 3 do begin
    case s[i] of 'a': write('a'); 'b': write('b'); 'c', 'd': write(s[i]) end;
    i := i + 1
  end;
  writeln;
  writeln('before');
  while i <= 5 do begin
    case s[i] of 'a': write('a'); 'b': write('b'); 'c', 'd': write(s[i]) end;
    i := i + 1
  end;
  writeln('not detected')
end.
