program regions(output);
{ The regions of names (ISO 7185 6.2): a parameter list and a result type
  lie outside the routine's block, so the block may define their type
  names again; a pointer type may name a type defined later in its block,
  which then hides an outer one; a record's enumeration constants belong
  to the block; a routine's parameter may have the routine's name; labels
  of one number in two blocks are two labels; field names are apart from
  other names. }
label 1;
type t = integer; cell = real;
var n: integer; a: record a: integer end; rec: record colour: (red, green, blue) end;
procedure p(x: t);
type t = real;
var y: t;
begin y := x / 2; writeln(y:4:1) end;
function f(x: t): t;
type t = char;
var c: t;
begin c := 'a'; f := x + ord(c) end;
procedure q;
type link = ^cell; cell = record v: char; next: link end;
var l: link;
begin new(l); l^.v := 'c'; l^.next := nil; writeln(l^.v, ' ', ord(l^.next = nil):1) end;
procedure same(same: integer);
begin writeln(same:1) end;
procedure jump;
label 1;
begin n := 0; 1: n := n + 1; if n < 3 then goto 1; writeln('inner ', n:1) end;
begin
  p(3); writeln(f(1):1); q; same(4);
  rec.colour := blue; writeln(ord(rec.colour):1, ' ', ord(green):1, ' ', ord(rec.colour > red):1);
  a.a := 5; n := a.a; writeln(n:1);
  jump;
  goto 1;
  writeln('skipped');
  1: writeln('outer 1')
end.
