program dhry(output);
{ A synthetic workload of the usual mix of a systems program: calls with
  value and var parameters, records reached through pointers and copied
  whole, an enumeration dispatched by case, strings of fixed length
  assigned and compared, one- and two-dimensional arrays, characters,
  booleans and integer arithmetic, in a loop of many rounds. }
const rounds = 6000000; strlen = 30;
type kind = (red, green, blue, cyan, white);
  name = packed array[1..strlen] of char;
  link = ^item;
  item = record
    next: link;
    k: kind;
    num: integer;
    words: name;
    flag: boolean
  end;
  row = array[1..50] of integer;
  table = array[1..50, 1..50] of integer;
var first, second: link;
  gint, gsum: integer; gbool: boolean; gch1, gch2: char;
  arr: row; tab: table;
  s1, s2: name;
  round, a, b, c, checks: integer; e: kind;

function same(c1, c2: char): kind;
begin
  if c1 <> c2 then same := red else begin gch1 := c1; same := green end
end;

function later(var x, y: name): boolean;
var i: integer; c: char;
begin
  i := 2; c := 'A';
  while i <= 2 do
    if same(x[i], y[i + 1]) = red then begin c := 'A'; i := i + 1 end;
  if (c >= 'W') and (c < 'Z') then i := 7;
  if c = 'R' then later := true
  else if x > y then begin i := i + 7; gint := i; later := true end
  else later := false
end;

function valid(k: kind): boolean;
begin valid := k = cyan end;

procedure choose(k: kind; var r: kind);
begin
  r := k;
  if not valid(k) then r := white;
  case k of
    red: r := red;
    green: if gint > 100 then r := red else r := white;
    blue: r := green;
    cyan: ;
    white: r := cyan
  end
end;

procedure addtwo(x, y: integer; var z: integer);
var t: integer;
begin t := x + 2; z := y + t end;

procedure fill(var r: row; var t: table; i, v: integer);
var j, k: integer;
begin
  k := i + 5;
  r[k] := v; r[k + 1] := r[k]; r[k + 30] := k;
  for j := k to k + 1 do t[k, j] := k;
  t[k, k - 1] := t[k, k - 1] + 1;
  t[k + 20, k] := r[k];
  gint := 5
end;

procedure step(var v: integer);
var t: integer; e: kind;
begin
  t := v + 10; e := white;
  repeat
    if gch1 = 'A' then begin t := t - 1; v := t - gint; e := red end
  until e = red
end;

procedure rewire(p: link);
begin
  with p^ do
  begin
    second^ := first^;
    num := 5;
    next^.num := num;
    next^.next := next;
    step(next^.num);
    if next^.k = red then
    begin
      next^.num := 6;
      choose(k, next^.k);
      next^.next := first^.next;
      addtwo(next^.num, 10, next^.num)
    end
    else p^ := next^
  end
end;

procedure flags;
begin gbool := gch1 = 'A'; gbool := gbool or (gch2 = 'B'); gch2 := 'B' end;

procedure setchar;
begin gch1 := 'A'; gbool := false end;

begin
  new(second); new(first);
  first^.next := second; first^.k := cyan; first^.num := 40; first^.flag := false;
  first^.words := 'A SYNTHETIC WORKLOAD, 1ST LINE';
  s1 := 'A SYNTHETIC WORKLOAD, 1ST TEXT';
  tab[8, 7] := 10;
  gsum := 0; checks := 0;
  for round := 1 to rounds do
  begin
    setchar; flags;
    a := 2; b := 3;
    s2 := 'A SYNTHETIC WORKLOAD, 2ND TEXT';
    e := green;
    gbool := not later(s1, s2);
    while a < b do
    begin c := 5 * a - b; addtwo(a, b, c); a := a + 1 end;
    fill(arr, tab, a, c);
    rewire(first);
    gch2 := 'A';
    while gch2 <= gch1 do
    begin
      if e = same(gch2, 'C') then begin choose(red, e); s2 := 'A SYNTHETIC WORKLOAD, 3RD TEXT' end;
      gch2 := succ(gch2)
    end;
    b := b * a; c := b div a; b := 7 * (b - c) - a;
    step(a);
    gsum := (gsum + a + b + c + ord(e) + first^.num + second^.num) mod 1000003;
    if gbool then checks := checks + 1
  end;
  writeln('checksum ', gsum:1, ' ', checks:1, ' ', gint:1, ' ', tab[8, 7]:1, ' ', arr[8]:1)
end.
