program bytes(output);
{ Arrays of small subranges: an image of bytes smoothed, its histogram
  taken, and a packed copy of it compared, many times. }
const w = 1000; h = 1000; rounds = 80;
type byte = 0..255; row = 1..h; col = 1..w;
var img, tmp: array[row, col] of byte;
  packedimg: packed array[row, col] of byte;
  hist: array[byte] of integer;
  r: row; c: col; i, k, seed, s, same: integer;
begin
  seed := 4711;
  for r := 1 to h do
    for c := 1 to w do
    begin
      seed := (seed * 1103 + 12345) mod 1048576;
      img[r, c] := seed mod 256
    end;
  s := 0;
  for k := 1 to rounds do
  begin
    for r := 2 to h - 1 do
      for c := 2 to w - 1 do
        tmp[r, c] := (img[r - 1, c] + img[r + 1, c] + img[r, c - 1] + img[r, c + 1] + 4 * img[r, c]) div 8;
    for r := 2 to h - 1 do
      for c := 2 to w - 1 do
        img[r, c] := tmp[r, c];
    for i := 0 to 255 do hist[i] := 0;
    for r := 1 to h do
      for c := 1 to w do
        hist[img[r, c]] := hist[img[r, c]] + 1;
    for r := 1 to h do
      for c := 1 to w do
        packedimg[r, c] := img[r, c];
    same := 0;
    for r := 1 to h do
      for c := 1 to w do
        if packedimg[r, c] = img[r, c] then same := same + 1;
    for i := 0 to 255 do s := (s + i * hist[i]) mod 1000003;
    s := (s + same) mod 1000003
  end;
  writeln('checksum ', s:1)
end.
