{ Storage: a variable or field of a subrange of integer occupies an
  integer unless it is a component of a packed structure, so that a
  variant part without a tag can show one value as another, as a store
  of mixed values does; packed components keep their own narrow C types;
  files of records with both read back what was written. }
program layout(output);
type
  seven = 0..6;
  cell = record
    case seven of
      0: (int: integer);
      1: (wide: -16777215..16777216);
      2: (byte: 0..255);
      3: (small: -10..10);
      4: (half: 0..100000);
      5: (neg: -2147483648..2147483647);
      6: (big: 0..4294967295)
  end;
  tiny = 0..15;
  octet = 0..255;
  bytes = packed array [1..8] of octet;
  flags = packed record
    a, b: tiny;
    c: -8..7;
    d: boolean
  end;
  entry = record
    key: 1..1000;
    row: bytes;
    f: flags;
    w: -100..100
  end;
var
  store: array [0..7] of cell;
  k, i: integer;
  b: bytes;
  u: array [1..8] of octet;
  fl: flags;
  f: file of entry;
  e: entry;
  p: ^tiny;
begin
  store[0].wide := -152;
  store[1].byte := 200;
  store[2].small := -5;
  store[3].half := 70000;
  store[4].neg := -2147483648;
  store[5].big := 4294967295;
  store[6].int := -77;
  store[7].int := 7;
  for k := 0 to 5 do
    write(store[k].int:1, ' ');
  writeln(store[6].wide:1, ' ', store[7].small:1);
  { packed and unpacked arrays of one element type, through pack and unpack }
  for i := 1 to 8 do
    u[i] := 247 + i;
  pack(u, 1, b);
  for i := 1 to 8 do
    write(b[i]:4);
  writeln;
  b[8] := 0;
  unpack(b, u, 1);
  writeln(u[7]:1, ' ', u[8]:1);
  fl.a := 15; fl.b := 3; fl.c := -8; fl.d := true;
  writeln(fl.a:1, ' ', fl.b:1, ' ', fl.c:1, ' ', fl.d);
  new(p);
  p^ := fl.a;
  writeln(p^ * 2:1);
  dispose(p);
  { a file of records: written, read back }
  rewrite(f);
  for k := 1 to 3 do begin
    e.key := k * 300;
    for i := 1 to 8 do
      e.row[i] := k * 80 + i;
    e.f := fl;
    e.f.b := k;
    e.w := -k * 33;
    write(f, e)
  end;
  reset(f);
  while not eof(f) do begin
    read(f, e);
    writeln(e.key:4, e.row[1]:4, e.row[8]:4, e.f.a:3, e.f.b:3, e.f.c:3, e.w:5)
  end
end.
