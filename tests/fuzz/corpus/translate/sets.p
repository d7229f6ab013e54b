{ Sets: constructors with constants, variables and ranges, union,
  difference, intersection, membership, inclusion and equality, sets of
  char, of enumerations and of the largest base range. }
program sets(output);
type
  day = (mon, tue, wed, thu, fri, sat, sun);
  days = set of day;
  big = set of 0..4095;
var
  work, weekend, all, none: days;
  d, d1, d2: day;
  letters, vowels: set of char;
  c: char;
  b, b2: big;
  i, lo, hi: integer;

procedure show(s: days);
var d: day;
begin
  for d := mon to sun do
    if d in s then write(ord(d):1) else write('.');
  writeln
end;

begin
  work := [mon..fri];
  weekend := [sat, sun];
  all := work + weekend;
  none := [];
  show(work); show(weekend); show(all); show(none);
  show(all - [tue, thu]); show(all * [fri..sun]); show([wed] + [mon]);
  writeln(work <= all, ' ', all >= weekend, ' ', work = all, ' ', all - work = weekend,
          ' ', none <= work, ' ', [] = none, ' ', work <> weekend);
  lo := 2; hi := 4;
  d := sat;
  show([succ(mon)..pred(thu), d]);
  d1 := wed; d2 := fri;
  show([d1..d2]);
  show([d2..d1]);
  letters := ['a'..'z', 'A'..'Z'];
  vowels := ['a', 'e', 'i', 'o', 'u'];
  for c := 'a' to 'k' do
    if c in letters - vowels then write(c);
  writeln(' ', 'Q' in letters, ' ', '1' in letters, ' ', chr(0) in letters);
  b := [0, 63, 64, 4095];
  b2 := [];
  for i := 1000 to 1003 do b2 := b2 + [i];
  b := b + b2;
  hi := 0;
  for i := 0 to 4095 do
    if i in b then begin write(i:1, ' '); hi := hi + 1 end;
  writeln(hi:1);
  writeln(4095 in b, ' ', 4094 in b, ' ', [lo..hi] = [2..8], ' ', [hi..lo] = [])
end.
