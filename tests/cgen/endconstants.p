program endconstants(output);
{ succ, pred and chr of constants beyond the ends of their types, which the
  translator warns of, in statements never executed: gcc sees the constants
  they give, without the checks too, and takes the C without a warning }
type e = (a, b, c);
var ch: char; i: integer; x: e; bo: boolean; s: 0..10;
begin
  i := 0; ch := 'a'; x := a; bo := false; s := 0;
  if i > 0 then begin
    ch := succ(chr(255));
    ch := pred(chr(0));
    x := succ(c);
    bo := succ(true);
    s := succ(10);
    i := succ(maxint);
    ch := chr(256);
    ch := succ(chr(9223372036854775807));
    ch := chr(ord(chr(255)) + 1);
    s := 10 + 1
  end;
  writeln(ord(ch):1, ' ', i:1, ' ', ord(x):1, ' ', ord(bo):1, ' ', s:1)
end.
