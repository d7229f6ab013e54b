program consts(output);
{ Constant definitions: literals, names, signs before numbers and names. }
const
  ten = 10; minusten = -ten; plusten = +ten; again = ten;
  neg = -5; pos = +5;
  r = 2.5; minusr = -r; nr = -0.25;
  ch = 'q'; quote = '''';
  title = 'constants';
  yes = true; no = false;
  top = maxint; bottom = -maxint;
type colour = (red, green, blue);
var i: integer;
procedure enumconst;
{ a constant named by an enumeration constant, in a block after the type }
const favourite = green;
begin
  writeln(ord(favourite):1, ' ', favourite = green:5)
end;
begin
  writeln(ten:1, ' ', minusten:1, ' ', plusten:1, ' ', again:1);
  writeln(neg:1, ' ', pos:1, ' ', neg + pos:1);
  writeln(r:5:2, ' ', minusr:5:2, ' ', nr:6:3);
  writeln(ch, quote, title, ' ', ord(quote):1);
  writeln(yes:5, ' ', no:5, ' ', ord(yes):1);
  writeln(top + bottom:1, ' ', top = maxint:5);
  enumconst;
  i := -ten; writeln(i:1)
end.
