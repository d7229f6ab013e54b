program strings(output);
{ Character strings: an apostrophe written twice, a string of one character
  is a char, longer ones are packed arrays of char; a backslash is a
  character like any other. }
const apos = ''''; greet = 'it''s'; one = 'x'; back = '\';
var c: char; s: packed array[1..4] of char;
begin
  writeln(apos, greet, apos);
  c := one; writeln(c, ord(c):4);
  c := ''''; writeln(c, ord(c):4);
  s := greet; writeln('[', s, ']');
  s := 'ab''c'; writeln('[', s, ']');
  writeln('''''');
  writeln('a b':5, '|');
  writeln('a\n\tb\\c');
  c := back; writeln(c, ord(c):4, ord('\'):4);
  writeln('\', back, '\\':3, '??/')
end.
