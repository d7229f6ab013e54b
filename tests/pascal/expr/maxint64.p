program maxint64(output);
{ integer holds 64 bits: maxint is 9223372036854775807, -maxint - 1 the lowest value. }
var i, j: integer;
begin
  writeln(maxint:1);
  i := maxint; j := -maxint - 1;
  writeln(j:1);
  writeln(i div 1000000000:1, ' ', i mod 1000000000:1);
  i := 3037000499; writeln(i * i:1);
  i := 4294967296; writeln(i * 2:1, ' ', (i div 2) * (i div 2) - 1 + (i div 2) * (i div 2):1);
  writeln(-maxint:1, ' ', abs(-maxint):1, ' ', maxint - 1 + 1 = maxint:5)
end.
