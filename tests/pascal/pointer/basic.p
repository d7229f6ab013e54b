program basic(output);
{ Pointers to each kind of type; two pointers to one variable; nil; = and <>. }
type ip = ^integer; rp = ^real; ap = ^arr; arr = array[1..3] of char;
var i, j: ip; r: rp; a: ap;
begin
  new(i); i^ := 5; j := i; j^ := j^ + 1;
  writeln(i^:1, ' ', i = j:5, ' ', i <> j:5);
  new(j); j^ := i^ * 2;
  writeln(i^:1, ' ', j^:1, ' ', i = j:5, ' ', i <> nil:5);
  new(r); r^ := 0.5; r^ := r^ + 1; writeln(r^:4:2);
  new(a); a^[1] := 'x'; a^[2] := 'y'; a^[3] := 'z'; writeln(a^[3], a^[1]);
  dispose(j); j := nil; writeln(j = nil:5);
  j := i; dispose(i); i := nil; writeln(i = nil:5, ' ', j = nil:6)
end.
