program words(input, output);
{ Text statistics: lines, words, characters, the longest line, letter counts,
  and each line echoed with its length and its words reversed. }
const
  maxline = 120;
  maxword = 20;
type
  letter = 'a'..'z';
  wordtext = packed array [1..maxword] of char;
  linebuf = array [1..maxline] of char;
var
  lines, wordsn, chars, longest, longestline, blanklines: integer;
  counts: array [letter] of integer;
  buf: linebuf;
  len, i, j, start: integer;
  ch, lc: char;
  inword: boolean;
  w, longw: wordtext;
  wl, longwl: integer;
  l: letter;
  histogram: array [0..maxword] of integer;

function lower(c: char): char;
begin
  if (c >= 'A') and (c <= 'Z') then lower := chr(ord(c) - ord('A') + ord('a'))
  else lower := c
end;

function isletter(c: char): boolean;
begin
  isletter := (lower(c) >= 'a') and (lower(c) <= 'z')
end;

begin
  lines := 0; wordsn := 0; chars := 0; longest := -1; longestline := 0; blanklines := 0;
  for l := 'a' to 'z' do counts[l] := 0;
  for i := 0 to maxword do histogram[i] := 0;
  longwl := 0;
  for i := 1 to maxword do longw[i] := ' ';
  while not eof(input) do begin
    lines := lines + 1;
    len := 0;
    while not eoln(input) do begin
      read(ch);
      chars := chars + 1;
      if len < maxline then begin len := len + 1; buf[len] := ch end;
      lc := lower(ch);
      if (lc >= 'a') and (lc <= 'z') then counts[lc] := counts[lc] + 1
    end;
    readln;
    if len = 0 then blanklines := blanklines + 1;
    if len > longest then begin longest := len; longestline := lines end;
    write(lines:3, len:4, ' |');
    { the words of the line, last first }
    i := len;
    inword := false;
    while i >= 1 do begin
      while (i >= 1) and not isletter(buf[i]) do i := i - 1;
      if i >= 1 then begin
        j := i;
        while (j >= 1) and isletter(buf[j]) do j := j - 1;
        start := j + 1;
        wordsn := wordsn + 1;
        wl := 0;
        for j := start to i do
          if wl < maxword then begin wl := wl + 1; w[wl] := buf[j] end;
        for j := wl + 1 to maxword do w[j] := ' ';
        histogram[wl] := histogram[wl] + 1;
        if wl > longwl then begin longwl := wl; longw := w end;
        write(' ', w:wl);
        i := start - 1
      end
    end;
    writeln
  end;
  writeln('lines ', lines:1, ', blank ', blanklines:1, ', words ', wordsn:1, ', characters ', chars:1);
  writeln('longest line ', longestline:1, ' with ', longest:1, ' characters');
  writeln('longest word "', longw:longwl, '" (', longwl:1, ')', longw:longwl + 2, '|');
  for l := 'a' to 'z' do
    if counts[l] > 0 then write(l, counts[l]:1, ' ');
  writeln;
  for i := 1 to maxword do
    if histogram[i] > 0 then writeln(i:2, ' ', histogram[i]:3, ' ', '*':histogram[i]);
  if longw = 'Contradistinction   ' then writeln('PASS compare') else writeln('FAIL compare');
  if longw > 'Contradistinctioa   ' then writeln('PASS greater') else writeln('FAIL greater')
end.
