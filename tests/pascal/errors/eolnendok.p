program eolnendok(output);
{ eof of the same text file, and eoln before its end. }
var t: text;
  b: boolean;
begin
  rewrite(t);
  writeln(t);
  reset(t);
  b := eoln(t);
  readln(t);
  writeln(b and eof(t))
end.
