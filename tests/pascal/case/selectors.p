program selectors(output);
{ case selectors of a subrange type and computed ones; case in a repeat
  loop and a function; limbs that are compound or empty. }
type digit = 0..9;
var d: digit; i, n: integer;
function name(k: digit): char;
begin
  case k of
    0: name := 'z';
    1, 3, 5, 7, 9: name := 'o';
    2, 4, 6, 8: name := 'e'
  end
end;
begin
  for d := 0 to 9 do write(name(d)); writeln;
  i := 0; n := 0;
  repeat
    case i mod 3 of
      0: n := n + 1;
      1: ;
      2: begin n := n * 2; write(n:1, ' ') end
    end;
    i := i + 1
  until i = 9;
  writeln;
  case odd(n) of true: writeln('odd'); false: writeln('even') end
end.
