program format(input, output);
{ A text formatter. The input is text and requests: a request is a line
  that begins with the control character (a period) and a name of two
  letters. Text is filled into lines of the line length and, when asked,
  justified; lines make pages with a header and a footer.

  Requests: .ll .in .ti (line length, indent, indent of the next line;
  +n and -n change them), .fi .nf (fill or not), .ad .na (justify or not),
  .br .sp (break, blank lines), .ce .up (center, or write in capitals, the
  next lines), .pl .bp (page length, new page), .he .fo (header and footer
  titles 'left'center'right', % the page number), .nr .ds (number and
  string registers, given as \nx, \n+x and \*x in text), .ev (push or pop
  the environment), .sh (numbered section heading), .ix (index words),
  .fn .ef (a footnote), .ts .te (a table of cells divided by |), .tc (a
  table of contents at the end), .ec (the escape character), .ex (end).

  At the end come the notes, the table of contents, the index, and what
  was counted; the diagnostics come last. }

label 1, 99;

const
  maxline = 200;      { characters of an input line; the rest is dropped }
  maxout = 132;       { characters of an output line }
  maxword = 40;       { characters of a word; longer ones are cut }
  maxtitle = 60;      { characters of a header or footer part }
  maxpages = 250;     { pages the index can name }
  maxrows = 16;       { rows of a table }
  maxcols = 6;        { columns of a table }
  cellwidth = 20;     { characters of a table cell }
  maxlevels = 3;      { levels of section headings }
  maxenv = 4;         { environments pushed with .ev }
  maxdiag = 50;       { diagnostics kept }

type
  linebuf = packed array [1..maxline] of char;
  outbuf = packed array [1..maxout] of char;
  wordbuf = packed array [1..maxword] of char;
  titlebuf = packed array [1..maxtitle] of char;
  wordlen = 0..maxword;
  pagenum = 1..maxpages;
  pageset = set of pagenum;
  strptr = ^strrec;
  strrec = record
    len: 0..maxline;
    s: linebuf
  end;
  { The formatter's parameters, one cell each: a number, a truth value,
    a character or a string, as the parameter is. }
  param = (pll, pin, pti, ppl, pfill, padjust, pce, pup, pec, phead, pfoot, pls);
  view = (asnum, asflag, aschar, asstr);
  cell = record
    case view of
      asnum: (n: integer);
      asflag: (b: boolean);
      aschar: (c: char);
      asstr: (p: strptr)
  end;
  environment = array [param] of cell;
  itemkind = (iword, inote);
  itemptr = ^item;
  item = record
    next: itemptr;
    len: wordlen;
    case kind: itemkind of
      iword: (w: wordbuf; endsent: boolean);
      inote: (note: integer)
  end;
  regkind = (rnone, rnum, rstr);
  letter = 'a'..'z';
  nodeptr = ^node;
  node = record
    key: wordbuf;
    klen: wordlen;
    pages: pageset;
    left, right: nodeptr
  end;
  tocrec = record
    level: 1..maxlevels;
    number: packed array [1..12] of char;
    nlen: 0..12;
    title: titlebuf;
    tlen: 0..maxtitle;
    page: pagenum
  end;
  tocfile = file of tocrec;
  cellrec = record
    text: packed array [1..cellwidth] of char;
    len: 0..cellwidth
  end;
  table = array [1..maxrows, 1..maxcols] of cellrec;
  log = record            { messages kept to be shown at the end }
    f: text;
    count: integer
  end;

var
  env: environment;
  saved: array [1..maxenv] of environment;
  nsaved: integer;
  line: linebuf;           { the input line, escapes done }
  len: integer;
  raw: linebuf;            { the input line as read }
  rawlen: integer;
  first, last: itemptr;    { the words of the output line being made }
  width: integer;          { of those words with the blanks between them }
  nitems: integer;         { items alive }
  lineno: integer;         { lines of the body of this page written }
  page: integer;
  pagestarted: boolean;
  direction: boolean;      { from which end the blanks of justification go }
  regs: array [letter] of cell;
  regtype: packed array [letter] of regkind;
  reginc: array [letter] of integer;
  heads: array [1..maxlevels] of integer;
  index: nodeptr;
  nnodes: integer;
  toc: tocfile;
  ntoc: integer;
  wanttoc: boolean;
  notes: text;             { the text of the footnotes }
  nnotes: integer;
  innote: boolean;
  diags: log;
  letters, digits, sentenceend, closers: set of char;
  counts: array [letter] of integer;
  nwords, nsentences, linesin, linesout: integer;
  longest: wordbuf;
  longlen: integer;
  intable: boolean;
  cells: table;
  rows: integer;
  nstrings: integer;

{ ---------------------------------------------------------------- diagnostics }

procedure diag(m: packed array [lo..hi: integer] of char);
var k: integer;
begin
  with diags do begin
    count := count + 1;
    if count <= maxdiag then begin
      write(f, 'line ', linesin:1, ': ');
      for k := lo to hi do write(f, m[k]);
      writeln(f)
    end
  end
end;

{ A request that cannot be done: the rest of its line is dropped. }
procedure refuse(m: packed array [lo..hi: integer] of char);
var k: integer;
begin
  diags.count := diags.count + 1;
  if diags.count <= maxdiag then begin
    write(diags.f, 'line ', linesin:1, ': ');
    for k := lo to hi do write(diags.f, m[k]);
    write(diags.f, ': ');
    for k := 1 to rawlen do write(diags.f, raw[k]);
    writeln(diags.f)
  end;
  goto 1
end;

{ ---------------------------------------------------------------- strings }

function newstring: strptr;
var p: strptr;
begin
  new(p);
  p^.len := 0;
  nstrings := nstrings + 1;
  newstring := p
end;

procedure freestring(var p: strptr);
begin
  if p <> nil then begin
    dispose(p);
    nstrings := nstrings - 1;
    p := nil
  end
end;

function lower(c: char): char;
begin
  if c in ['A'..'Z'] then lower := chr(ord(c) - ord('A') + ord('a')) else lower := c
end;

function upper(c: char): char;
begin
  if c in ['a'..'z'] then upper := chr(ord(c) - ord('a') + ord('A')) else upper := c
end;

{ Whether a[1..alen] sorts before b[1..blen]: letters as their small
  forms first, then as they are. }
function before(var a: wordbuf; alen: integer; var b: wordbuf; blen: integer): boolean;
var k, n: integer;
  decided, result, exact: boolean;
begin
  n := alen;
  if blen < n then n := blen;
  decided := false;
  result := alen < blen;
  exact := false;
  k := 1;
  while (k <= n) and not decided do begin
    if lower(a[k]) <> lower(b[k]) then begin
      result := lower(a[k]) < lower(b[k]);
      decided := true
    end else if (a[k] <> b[k]) and not exact then begin
      exact := true;
      if alen = blen then result := a[k] < b[k]
    end;
    k := k + 1
  end;
  before := result
end;

{ ---------------------------------------------------------------- numbers }

procedure skipblanks(var s: linebuf; n: integer; var k: integer);
begin
  while (k <= n) and (s[k] = ' ') do k := k + 1
end;

{ A number at s[k..n], with a sign for a change of old; none leaves
  old as it is. }
procedure getnum(var s: linebuf; n: integer; var k: integer; old: integer; var v: integer);
var sign: char;
  d: integer;
begin
  skipblanks(s, n, k);
  v := old;
  if k <= n then begin
    sign := ' ';
    if s[k] in ['+', '-'] then begin
      sign := s[k];
      k := k + 1
    end;
    if k > n then refuse('a number expected');
    if not (s[k] in digits) then refuse('a number expected');
    v := 0;
    while (k <= n) and (s[k] in digits) do begin
      d := ord(s[k]) - ord('0');
      if v > (10000 - d) div 10 then refuse('number too large');
      v := 10 * v + d;
      k := k + 1
    end;
    if sign = '+' then v := old + v
    else if sign = '-' then v := old - v
  end
end;

procedure numtext(n: integer; var s: linebuf; var k: integer);
var digits: packed array [1..12] of char;
  m, j: integer;
begin
  m := 0;
  if n < 0 then begin
    k := k + 1;
    s[k] := '-';
    n := -n
  end;
  repeat
    m := m + 1;
    digits[m] := chr(ord('0') + n mod 10);
    n := n div 10
  until n = 0;
  for j := m downto 1 do
    if k < maxline then begin
      k := k + 1;
      s[k] := digits[j]
    end
end;

{ ---------------------------------------------------------------- escapes }

{ line := raw with \nx, \n+x, \*x and the escape character doubled done. }
procedure expand;
var k: integer;
  c, e: char;
  incr: boolean;
  j: integer;

  procedure put(c: char);
  begin
    if len < maxline then begin
      len := len + 1;
      line[len] := c
    end
  end;

  procedure register(c: char; incr: boolean);
  var r: letter;
  begin
    if not (c in ['a'..'z']) then
      diag('a register is named by a small letter')
    else begin
      r := c;
      if regtype[r] = rnone then begin
        regtype[r] := rnum;
        regs[r].n := 0;
        reginc[r] := 0
      end;
      if regtype[r] <> rnum then
        diag('not a number register')
      else begin
        if incr then regs[r].n := regs[r].n + reginc[r];
        numtext(regs[r].n, line, len)
      end
    end
  end;

begin
  len := 0;
  e := env[pec].c;
  k := 1;
  while k <= rawlen do begin
    c := raw[k];
    if (c <> e) or (k = rawlen) then begin
      put(c);
      k := k + 1
    end else begin
      k := k + 1;
      c := raw[k];
      if c = e then begin
        put(e);
        k := k + 1
      end else if (c = 'n') and (k < rawlen) then begin
        k := k + 1;
        incr := false;
        if (raw[k] = '+') and (k < rawlen) then begin
          incr := true;
          k := k + 1
        end;
        if raw[k] = '%' then begin
          { the number of the page being made }
          if pagestarted then numtext(page, line, len) else numtext(page + 1, line, len)
        end else
          register(raw[k], incr);
        k := k + 1
      end else if (c = '*') and (k < rawlen) then begin
        k := k + 1;
        c := raw[k];
        k := k + 1;
        if not (c in ['a'..'z']) then diag('a register is named by a small letter')
        else if regtype[c] <> rstr then diag('not a string register')
        else
          for j := 1 to regs[c].p^.len do put(regs[c].p^.s[j])
      end else begin
        diag('unknown escape');
        put(c);
        k := k + 1
      end
    end
  end
end;

{ ---------------------------------------------------------------- pages }

procedure title(var t: strptr; pg: integer);
{ a title 'left'center'right': the first character divides the parts }
var parts: array [1..3] of outbuf;
  plen: array [1..3] of integer;
  k, j, n, w, at: integer;
  delim: char;
  out: outbuf;
  num: linebuf;
  nlen: integer;
begin
  for j := 1 to 3 do plen[j] := 0;
  if t <> nil then
    if t^.len > 0 then begin
      delim := t^.s[1];
      j := 1;
      for k := 2 to t^.len do
        if t^.s[k] = delim then begin
          if j < 3 then j := j + 1
        end else if t^.s[k] = '%' then begin
          nlen := 0;
          numtext(pg, num, nlen);
          for n := 1 to nlen do
            if plen[j] < maxout then begin
              plen[j] := plen[j] + 1;
              parts[j][plen[j]] := num[n]
            end
        end else if plen[j] < maxout then begin
          plen[j] := plen[j] + 1;
          parts[j][plen[j]] := t^.s[k]
        end
    end;
  w := env[pll].n;
  for k := 1 to w do out[k] := ' ';
  for k := 1 to plen[1] do
    if k <= w then out[k] := parts[1][k];
  at := (w - plen[2]) div 2;
  for k := 1 to plen[2] do
    if (at + k >= 1) and (at + k <= w) then out[at + k] := parts[2][k];
  at := w - plen[3];
  for k := 1 to plen[3] do
    if (at + k >= 1) and (at + k <= w) then out[at + k] := parts[3][k];
  while (w > 0) and (out[w] = ' ') do w := w - 1;
  for k := 1 to w do write(out[k]);
  writeln;
  linesout := linesout + 1
end;

function bodylength: integer;
begin
  bodylength := env[ppl].n - 4
end;

procedure startpage;
begin
  page := page + 1;
  title(env[phead].p, page);
  writeln;
  linesout := linesout + 1;
  lineno := 0;
  pagestarted := true
end;

procedure endpage;
begin
  while lineno < bodylength do begin
    writeln;
    linesout := linesout + 1;
    lineno := lineno + 1
  end;
  writeln;
  linesout := linesout + 1;
  title(env[pfoot].p, page);
  pagestarted := false
end;

{ One line of the body, a page begun and ended as needed. }
procedure emit(var s: outbuf; n: integer);
var k: integer;
begin
  if not pagestarted then startpage;
  while (n > 0) and (s[n] = ' ') do n := n - 1;
  for k := 1 to n do write(s[k]);
  writeln;
  linesout := linesout + 1;
  lineno := lineno + 1;
  if lineno >= bodylength then endpage
end;

procedure blanklines(n: integer);
var empty: outbuf;
begin
  while n > 0 do begin
    if pagestarted and (lineno > 0) then emit(empty, 0);
    n := n - 1
  end
end;

{ ---------------------------------------------------------------- filling }

function indentnow: integer;
begin
  if env[pti].n >= 0 then indentnow := env[pti].n else indentnow := env[pin].n
end;

function gapafter(p: itemptr): integer;
{ the blanks between item p and the next }
begin
  gapafter := 0;
  if p^.next <> nil then
    if p^.next^.kind = iword then begin
      gapafter := 1;
      if p^.kind = iword then
        if p^.endsent then gapafter := 2
    end
end;

procedure freeitem(p: itemptr);
begin
  nitems := nitems - 1;
  case p^.kind of
    iword: dispose(p, iword);
    inote: dispose(p, inote)
  end
end;

{ The words so far as a line; justified, the blanks that fill it go to
  the gaps from the left on one line and from the right on the next. }
procedure breakline(justify: boolean);
var out: outbuf;
  n, k, gaps, extra, g, add, ind: integer;
  p, q: itemptr;

  procedure put(c: char);
  begin
    if n < maxout then begin
      n := n + 1;
      out[n] := c
    end
  end;

  procedure putitem(p: itemptr);
  var k: integer;
    num: linebuf;
    nlen: integer;
  begin
    case p^.kind of
      iword:
        for k := 1 to p^.len do put(p^.w[k]);
      inote:
        begin
          put('[');
          nlen := 0;
          numtext(p^.note, num, nlen);
          for k := 1 to nlen do put(num[k]);
          put(']')
        end
    end
  end;

begin
  if first <> nil then begin
    n := 0;
    ind := indentnow;
    for k := 1 to ind do put(' ');
    gaps := 0;
    p := first;
    while p <> last do begin
      if gapafter(p) > 0 then gaps := gaps + 1;
      p := p^.next
    end;
    extra := env[pll].n - ind - width;
    if not justify or (gaps = 0) or (extra < 0) then extra := 0;
    g := 0;
    p := first;
    while p <> nil do begin
      putitem(p);
      if gapafter(p) > 0 then begin
        g := g + 1;
        for k := 1 to gapafter(p) do put(' ');
        { the extra blanks: extra div gaps to each gap, one more to
          extra mod gaps of them, from the left or from the right }
        add := extra div gaps;
        if direction then begin
          if g <= extra mod gaps then add := add + 1
        end else if g > gaps - extra mod gaps then
          add := add + 1;
        for k := 1 to add do put(' ')
      end;
      q := p;
      p := p^.next;
      freeitem(q)
    end;
    if justify then direction := not direction;
    first := nil;
    last := nil;
    width := 0;
    env[pti].n := -1;
    emit(out, n);
    if env[pls].n > 1 then blanklines(env[pls].n - 1)
  end
end;

procedure brk;
begin
  breakline(false)
end;

procedure additem(p: itemptr);
begin
  if first = nil then first := p else last^.next := p;
  last := p;
  p^.next := nil;
  nitems := nitems + 1
end;

procedure putword(var w: wordbuf; n: integer);
var p: itemptr;
  gap, k: integer;
  c: char;
begin
  gap := 0;
  if last <> nil then begin
    gap := 1;
    if last^.kind = iword then
      if last^.endsent then gap := 2
  end;
  if (first <> nil) and (width + gap + n > env[pll].n - indentnow) then begin
    breakline(env[padjust].b);
    gap := 0
  end;
  new(p, iword);
  p^.kind := iword;
  p^.len := n;
  p^.w := w;
  { a sentence ends with . ? or ! and the closing marks after it }
  k := n;
  while (k > 1) and (w[k] in closers) do k := k - 1;
  p^.endsent := (w[k] in sentenceend) and (k > 1);
  if p^.endsent then nsentences := nsentences + 1;
  additem(p);
  width := width + gap + n;
  nwords := nwords + 1;
  if n > longlen then begin
    longest := w;
    longlen := n
  end;
  for k := 1 to n do begin
    c := lower(w[k]);
    if c in ['a'..'z'] then counts[c] := counts[c] + 1
  end
end;

procedure putnote(k: integer);
var p: itemptr;
  n, m: integer;
begin
  n := 2;
  m := k;
  repeat
    n := n + 1;
    m := m div 10
  until m = 0;
  if width + n > env[pll].n - indentnow then breakline(env[padjust].b);
  new(p, inote);
  p^.kind := inote;
  p^.note := k;
  p^.len := n;
  additem(p);
  width := width + n
end;

{ The words of line[from..len], filled. }
procedure fillwords(from: integer);
var k, n: integer;
  w: wordbuf;
begin
  k := from;
  while k <= len do begin
    skipblanks(line, len, k);
    n := 0;
    while (k <= len) and (line[k] <> ' ') do begin
      if n < maxword then begin
        n := n + 1;
        w[n] := line[k]
      end;
      k := k + 1
    end;
    if n > 0 then putword(w, n)
  end
end;

{ A line as it is: centered, or not filled. }
procedure wholeline(center: boolean);
var out: outbuf;
  n, k, ind, from, upto: integer;
begin
  n := 0;
  ind := indentnow;
  from := 1;
  upto := len;
  if center then begin
    skipblanks(line, len, from);
    while (upto > from) and (line[upto] = ' ') do upto := upto - 1;
    ind := ind + (env[pll].n - ind - (upto - from + 1)) div 2;
    if ind < 0 then ind := 0
  end;
  for k := 1 to ind do
    if n < maxout then begin
      n := n + 1;
      out[n] := ' '
    end;
  for k := from to upto do
    if n < maxout then begin
      n := n + 1;
      out[n] := line[k]
    end;
  env[pti].n := -1;
  emit(out, n)
end;

{ ---------------------------------------------------------------- the index }

procedure indexword(var w: wordbuf; n: integer);

  procedure enter(var t: nodeptr);
  begin
    if t = nil then begin
      new(t);
      t^.key := w;
      t^.klen := n;
      t^.pages := [];
      t^.left := nil;
      t^.right := nil;
      nnodes := nnodes + 1
    end;
    if (t^.klen = n) and (t^.key = w) then begin
      if page + 1 <= maxpages then
        if pagestarted then t^.pages := t^.pages + [page]
        else t^.pages := t^.pages + [page + 1]
    end else if before(w, n, t^.key, t^.klen) then
      enter(t^.left)
    else
      enter(t^.right)
  end;

begin
  enter(index)
end;

procedure walk(t: nodeptr; procedure visit(t: nodeptr));
begin
  if t <> nil then begin
    walk(t^.left, visit);
    visit(t);
    walk(t^.right, visit)
  end
end;

procedure release(t: nodeptr);
begin
  if t <> nil then begin
    release(t^.left);
    release(t^.right);
    dispose(t);
    nnodes := nnodes - 1
  end
end;

procedure showentry(t: nodeptr);
var out: outbuf;
  n, k, p: integer;
  firstpage: boolean;
  num: linebuf;
  nlen: integer;
begin
  n := 0;
  for k := 1 to env[pin].n do begin
    n := n + 1;
    out[n] := ' '
  end;
  for k := 1 to t^.klen do begin
    n := n + 1;
    out[n] := t^.key[k]
  end;
  firstpage := true;
  for p := 1 to maxpages do
    if p in t^.pages then begin
      if firstpage then begin
        n := n + 1;
        out[n] := ' '
      end else begin
        n := n + 1;
        out[n] := ','
      end;
      firstpage := false;
      nlen := 0;
      numtext(p, num, nlen);
      for k := 1 to nlen do
        if n < maxout then begin
          n := n + 1;
          out[n] := num[k]
        end
    end;
  emit(out, n)
end;

{ ---------------------------------------------------------------- tables }

{ The rows of a table, each cell as wide as the widest of its column;
  a column of numbers goes to the right. }
procedure layout(var c: array [r1..r2: integer; c1..c2: integer] of cellrec; nrows: integer);
var widths: array [1..maxcols] of integer;
  numeric: packed array [1..maxcols] of boolean;
  ncols, r, k, j, n, pad: integer;
  out: outbuf;

  procedure put(ch: char);
  begin
    if n < maxout then begin
      n := n + 1;
      out[n] := ch
    end
  end;

begin
  ncols := 0;
  for k := c1 to c2 do begin
    widths[k] := 0;
    numeric[k] := true
  end;
  for r := r1 to r1 + nrows - 1 do
    for k := c1 to c2 do
      if c[r, k].len > 0 then begin
        if k > ncols then ncols := k;
        if c[r, k].len > widths[k] then widths[k] := c[r, k].len;
        if r > r1 then
          for j := 1 to c[r, k].len do
            if not (c[r, k].text[j] in digits + ['.', '-', ' ']) then numeric[k] := false
      end;
  for r := r1 to r1 + nrows - 1 do begin
    n := 0;
    for k := 1 to env[pin].n do put(' ');
    for k := c1 to ncols do begin
      if k > c1 then begin
        put(' ');
        put('|');
        put(' ')
      end;
      pad := widths[k] - c[r, k].len;
      if numeric[k] and (r > r1) then
        for j := 1 to pad do put(' ');
      for j := 1 to c[r, k].len do put(c[r, k].text[j]);
      if not numeric[k] or (r = r1) then
        for j := 1 to pad do put(' ')
    end;
    emit(out, n);
    if r = r1 then begin
      n := 0;
      for k := 1 to env[pin].n do put(' ');
      for k := c1 to ncols do begin
        if k > c1 then begin
          put('-');
          put('+');
          put('-')
        end;
        for j := 1 to widths[k] do put('-')
      end;
      emit(out, n)
    end
  end
end;

procedure tablerow;
var k, col, n: integer;
begin
  if rows = maxrows then refuse('too many rows in a table');
  rows := rows + 1;
  for col := 1 to maxcols do cells[rows, col].len := 0;
  col := 1;
  k := 1;
  while k <= len do begin
    if line[k] = '|' then begin
      if col = maxcols then refuse('too many columns in a table');
      col := col + 1
    end else begin
      n := cells[rows, col].len;
      if (line[k] <> ' ') or (n > 0) then
        if n < cellwidth then begin
          cells[rows, col].len := n + 1;
          cells[rows, col].text[n + 1] := line[k]
        end
    end;
    k := k + 1
  end;
  for col := 1 to maxcols do
    with cells[rows, col] do
      while (len > 0) and (text[len] = ' ') do len := len - 1
end;

{ ---------------------------------------------------------------- requests }

procedure savetitle(var t: strptr; from: integer);
var k: integer;
begin
  freestring(t);
  skipblanks(line, len, from);
  t := newstring;
  for k := from to len do begin
    t^.len := t^.len + 1;
    t^.s[t^.len] := line[k]
  end
end;

procedure heading(from: integer);
var level, k: integer;
  r: tocrec;
  text: linebuf;
  tlen: integer;
  num: linebuf;
  nlen: integer;
begin
  getnum(line, len, from, 1, level);
  if (level < 1) or (level > maxlevels) then refuse('a heading level is 1, 2 or 3');
  skipblanks(line, len, from);
  brk;
  { a heading is not left alone at the foot of a page }
  if pagestarted and (lineno + 4 > bodylength) then endpage;
  blanklines(1);
  heads[level] := heads[level] + 1;
  for k := level + 1 to maxlevels do heads[k] := 0;
  nlen := 0;
  for k := 1 to level do begin
    numtext(heads[k], num, nlen);
    nlen := nlen + 1;
    num[nlen] := '.'
  end;
  r.level := level;
  r.nlen := 0;
  for k := 1 to nlen do
    if r.nlen < 12 then begin
      r.nlen := r.nlen + 1;
      r.number[r.nlen] := num[k]
    end;
  r.tlen := 0;
  for k := from to len do
    if r.tlen < maxtitle then begin
      r.tlen := r.tlen + 1;
      r.title[r.tlen] := line[k]
    end;
  { the heading as a line of its own: its number, then its title, a
    heading of the first level in capitals }
  tlen := 0;
  for k := 1 to nlen do begin
    tlen := tlen + 1;
    text[tlen] := num[k]
  end;
  tlen := tlen + 1;
  text[tlen] := ' ';
  for k := from to len do
    if tlen < maxline then begin
      tlen := tlen + 1;
      if level = 1 then text[tlen] := upper(line[k]) else text[tlen] := line[k]
    end;
  line := text;
  len := tlen;
  wholeline(false);
  r.page := page;
  blanklines(1);
  write(toc, r);
  ntoc := ntoc + 1
end;

procedure footnote;
begin
  nnotes := nnotes + 1;
  putnote(nnotes);
  writeln(notes, '#', nnotes:1);
  innote := true
end;

procedure request;
var name: packed array [1..2] of char;
  k, n, j: integer;
  c: char;
  w: wordbuf;
  wl: integer;

  procedure setnumber(p: param; lo, hi: integer; dflt: integer);
  var v: integer;
  begin
    skipblanks(line, len, k);
    if k > len then v := dflt   { no argument: the default }
    else getnum(line, len, k, env[p].n, v);
    if (v < lo) or (v > hi) then refuse('value out of range');
    env[p].n := v
  end;

  procedure register;
  var r: char;
    v, inc: integer;
  begin
    skipblanks(line, len, k);
    if k > len then refuse('a register name expected');
    r := line[k];
    k := k + 1;
    if not (r in ['a'..'z']) then refuse('a register is named by a small letter');
    if name = 'nr' then begin
      if regtype[r] = rstr then freestring(regs[r].p);
      if regtype[r] <> rnum then begin
        regs[r].n := 0;
        reginc[r] := 0
      end;
      regtype[r] := rnum;
      getnum(line, len, k, regs[r].n, v);
      inc := reginc[r];
      getnum(line, len, k, inc, inc);
      regs[r].n := v;
      reginc[r] := inc
    end else begin
      if regtype[r] = rstr then freestring(regs[r].p);
      regtype[r] := rstr;
      regs[r].p := nil;
      savetitle(regs[r].p, k)
    end
  end;

  procedure environ;
  var k2: integer;
  begin
    k2 := k;
    skipblanks(line, len, k2);
    brk;
    if k2 <= len then begin
      if nsaved = maxenv then refuse('environments nested too deep');
      nsaved := nsaved + 1;
      saved[nsaved] := env;
      { the titles are shared, so the copy keeps its own }
      saved[nsaved][phead].p := nil;
      saved[nsaved][pfoot].p := nil;
      if env[phead].p <> nil then begin
        saved[nsaved][phead].p := newstring;
        saved[nsaved][phead].p^ := env[phead].p^
      end;
      if env[pfoot].p <> nil then begin
        saved[nsaved][pfoot].p := newstring;
        saved[nsaved][pfoot].p^ := env[pfoot].p^
      end
    end else begin
      if nsaved = 0 then refuse('no environment to return to');
      freestring(env[phead].p);
      freestring(env[pfoot].p);
      env := saved[nsaved];
      nsaved := nsaved - 1
    end
  end;

begin
  name[1] := lower(line[2]);
  if len >= 3 then name[2] := lower(line[3]) else name[2] := ' ';
  k := 4;
  if name = 'll' then begin
    brk;
    setnumber(pll, 10, maxout, 60)
  end else if name = 'in' then begin
    brk;
    setnumber(pin, 0, env[pll].n - 10, 0)
  end else if name = 'ti' then begin
    brk;
    env[pti].n := env[pin].n;
    setnumber(pti, 0, env[pll].n - 10, env[pin].n)
  end else if name = 'pl' then
    setnumber(ppl, 8, 200, 40)
  else if name = 'ls' then begin
    brk;
    setnumber(pls, 1, 3, 1)
  end else if name = 'fi' then begin
    brk;
    env[pfill].b := true
  end else if name = 'nf' then begin
    brk;
    env[pfill].b := false
  end else if name = 'ad' then
    env[padjust].b := true
  else if name = 'na' then
    env[padjust].b := false
  else if name = 'br' then
    brk
  else if name = 'sp' then begin
    brk;
    getnum(line, len, k, 1, n);
    if n < 0 then refuse('value out of range');
    blanklines(n)
  end else if name = 'bp' then begin
    brk;
    if pagestarted then endpage
  end else if name = 'ce' then begin
    brk;
    getnum(line, len, k, 1, n);
    env[pce].n := n
  end else if name = 'up' then begin
    getnum(line, len, k, 1, n);
    env[pup].n := n
  end else if name = 'he' then
    savetitle(env[phead].p, k)
  else if name = 'fo' then
    savetitle(env[pfoot].p, k)
  else if (name = 'nr') or (name = 'ds') then
    register
  else if name = 'ev' then
    environ
  else if name = 'sh' then
    heading(k)
  else if name = 'ix' then begin
    for wl := 1 to maxword do w[wl] := ' ';
    while k <= len do begin
      skipblanks(line, len, k);
      wl := 0;
      while (k <= len) and (line[k] <> ' ') do begin
        if wl < maxword then begin
          wl := wl + 1;
          w[wl] := line[k]
        end;
        k := k + 1
      end;
      if wl > 0 then indexword(w, wl);
      for wl := 1 to maxword do w[wl] := ' '
    end
  end else if name = 'fn' then
    footnote
  else if name = 'ts' then begin
    brk;
    intable := true;
    rows := 0
  end else if name = 'te' then
    refuse('.te without .ts')
  else if name = 'ef' then
    refuse('.ef without .fn')
  else if name = 'tc' then
    wanttoc := true
  else if name = 'ec' then begin
    skipblanks(line, len, k);
    if k <= len then c := line[k] else c := '\';
    env[pec].c := c
  end else if name = 'ex' then
    goto 99
  else begin
    j := 0;
    for n := 1 to 2 do
      if name[n] in letters then j := j + 1;
    if j < 2 then refuse('not a request') else refuse('unknown request')
  end
end;

{ ---------------------------------------------------------------- text }

procedure textline;
var k: integer;
begin
  if env[pup].n > 0 then begin
    for k := 1 to len do line[k] := upper(line[k]);
    env[pup].n := env[pup].n - 1
  end;
  if env[pce].n > 0 then begin
    wholeline(true);
    env[pce].n := env[pce].n - 1
  end else if not env[pfill].b then
    wholeline(false)
  else begin
    k := 1;
    skipblanks(line, len, k);
    if k > len then begin
      { an empty line ends a paragraph }
      brk;
      blanklines(1)
    end else begin
      if k > 1 then begin
        { a line that begins with blanks begins a new output line }
        brk;
        env[pti].n := env[pin].n + k - 1
      end;
      fillwords(k)
    end
  end
end;

procedure readline;
var c: char;
begin
  rawlen := 0;
  while not eoln(input) do begin
    read(c);
    if rawlen < maxline then begin
      rawlen := rawlen + 1;
      raw[rawlen] := c
    end
  end;
  readln;
  linesin := linesin + 1
end;

procedure process;
var k: integer;
begin
  if innote then begin
    if (rawlen >= 3) and (raw[1] = '.') and (lower(raw[2]) = 'e') and (lower(raw[3]) = 'f') then
      innote := false
    else begin
      expand;
      for k := 1 to len do write(notes, line[k]);
      writeln(notes)
    end
  end else if intable then begin
    if (rawlen >= 3) and (raw[1] = '.') and (lower(raw[2]) = 't') and (lower(raw[3]) = 'e') then begin
      intable := false;
      if rows > 0 then layout(cells, rows);
      rows := 0
    end else begin
      expand;
      tablerow
    end
  end else if (rawlen >= 3) and (raw[1] = '.') and (raw[2] = '\') and (raw[3] = '"') then
    { a comment }
  else begin
    expand;
    if (len >= 2) and (line[1] = '.') then request else textline
  end
end;

{ ---------------------------------------------------------------- the end }

procedure shownotes;
var c: char;
  k: integer;
  w: wordbuf;
  n: integer;
begin
  brk;
  blanklines(1);
  len := 5;
  line[1] := 'N'; line[2] := 'O'; line[3] := 'T'; line[4] := 'E'; line[5] := 'S';
  wholeline(false);
  blanklines(1);
  reset(notes);
  env[pfill].b := true;
  env[pin].n := env[pin].n + 5;
  while not eof(notes) do begin
    if notes^ = '#' then begin
      { a note begins: its number hangs in the indent }
      brk;
      get(notes);
      n := 0;
      while not eoln(notes) do begin
        read(notes, c);
        n := n + 1;
        w[n] := c
      end;
      readln(notes);
      env[pti].n := env[pin].n - 5;
      len := 0;
      line[1] := '[';
      for k := 1 to n do line[k + 1] := w[k];
      line[n + 2] := ']';
      len := n + 2;
      fillwords(1)
    end else begin
      len := 0;
      while not eoln(notes) do begin
        len := len + 1;
        read(notes, line[len])
      end;
      readln(notes);
      fillwords(1)
    end
  end;
  brk;
  env[pin].n := env[pin].n - 5
end;

procedure showtoc;
var r: tocrec;
  out: outbuf;
  n, k, ind, w: integer;
  num: linebuf;
  nlen: integer;
begin
  brk;
  blanklines(1);
  len := 8;
  line[1] := 'C'; line[2] := 'O'; line[3] := 'N'; line[4] := 'T'; line[5] := 'E';
  line[6] := 'N'; line[7] := 'T'; line[8] := 'S';
  wholeline(false);
  blanklines(1);
  reset(toc);
  while not eof(toc) do begin
    read(toc, r);
    n := 0;
    ind := env[pin].n + 2 * (r.level - 1);
    for k := 1 to ind do begin
      n := n + 1;
      out[n] := ' '
    end;
    for k := 1 to r.nlen do begin
      n := n + 1;
      out[n] := r.number[k]
    end;
    n := n + 1;
    out[n] := ' ';
    for k := 1 to r.tlen do begin
      n := n + 1;
      out[n] := r.title[k]
    end;
    nlen := 0;
    numtext(r.page, num, nlen);
    { dot leaders out to the page number at the right margin }
    w := env[pll].n - nlen;
    n := n + 1;
    out[n] := ' ';
    while n < w - 1 do begin
      n := n + 1;
      out[n] := '.'
    end;
    n := n + 1;
    out[n] := ' ';
    for k := 1 to nlen do begin
      n := n + 1;
      out[n] := num[k]
    end;
    emit(out, n)
  end
end;

procedure copylog(var l: log);
var ch: char;
begin
  reset(l.f);
  while not eof(l.f) do begin
    while not eoln(l.f) do begin
      read(l.f, ch);
      write(ch)
    end;
    readln(l.f);
    writeln
  end
end;

procedure finish;
var c, best: letter;
  k: integer;
  shown: packed array [letter] of boolean;
  r: letter;
  initial: char;       { of the index entry shown last }
  groups: integer;
  tail: packed array [1..9] of char;

  { An entry of the index, after a blank line when its initial is new. }
  procedure entry(t: nodeptr);
  begin
    if lower(t^.key[1]) <> initial then begin
      if initial <> ' ' then blanklines(1);
      initial := lower(t^.key[1]);
      groups := groups + 1
    end;
    showentry(t)
  end;

begin
  if innote then diag('the input ends inside a footnote');
  if intable then begin
    diag('the input ends inside a table');
    if rows > 0 then layout(cells, rows)
  end;
  brk;
  if nnotes > 0 then shownotes;
  if wanttoc and (ntoc > 0) then showtoc;
  if index <> nil then begin
    brk;
    blanklines(1);
    len := 5;
    line[1] := 'I'; line[2] := 'N'; line[3] := 'D'; line[4] := 'E'; line[5] := 'X';
    wholeline(false);
    blanklines(1);
    initial := ' ';
    groups := 0;
    walk(index, entry);
    blanklines(1);
    len := 0;
    numtext(groups, line, len);
    tail := ' initials';
    for k := 1 to 9 do line[len + k] := tail[k];
    len := len + 9;
    wholeline(false)
  end;
  if pagestarted then endpage;
  release(index);
  index := nil;
  writeln('----');
  writeln(linesin:1, ' lines in, ', linesout:1, ' lines out, ', page:1, ' pages');
  writeln(nwords:1, ' words, ', nsentences:1, ' sentences, ', nnotes:1, ' notes, ',
    ntoc:1, ' headings');
  write('the longest word: ');
  for k := 1 to longlen do write(longest[k]);
  writeln(' (', longlen:1, ')');
  write('the letters used most:');
  for c := 'a' to 'z' do shown[c] := false;
  for k := 1 to 5 do begin
    best := 'a';
    while shown[best] and (best < 'z') do best := succ(best);
    for c := 'a' to 'z' do
      if not shown[c] and (counts[c] > counts[best]) then best := c;
    shown[best] := true;
    write(' ', best, ' ', counts[best]:1)
  end;
  writeln;
  for r := 'a' to 'z' do
    if regtype[r] = rstr then freestring(regs[r].p);
  freestring(env[phead].p);
  freestring(env[pfoot].p);
  while nsaved > 0 do begin
    freestring(saved[nsaved][phead].p);
    freestring(saved[nsaved][pfoot].p);
    nsaved := nsaved - 1
  end;
  writeln(nitems:1, ' words, ', nnodes:1, ' index entries and ', nstrings:1, ' strings left');
  if diags.count > 0 then begin
    writeln(diags.count:1, ' diagnostics:');
    copylog(diags)
  end
end;

procedure initialise;
var r: letter;
  k: integer;
begin
  env[pll].n := 60;
  env[pin].n := 0;
  env[pti].n := -1;
  env[ppl].n := 40;
  env[pfill].b := true;
  env[padjust].b := true;
  env[pce].n := 0;
  env[pup].n := 0;
  env[pec].c := '\';
  env[phead].p := nil;
  env[pfoot].p := nil;
  env[pls].n := 1;
  nsaved := 0;
  first := nil;
  last := nil;
  width := 0;
  nitems := 0;
  lineno := 0;
  page := 0;
  pagestarted := false;
  direction := true;
  for r := 'a' to 'z' do begin
    regtype[r] := rnone;
    counts[r] := 0
  end;
  for k := 1 to maxlevels do heads[k] := 0;
  index := nil;
  nnodes := 0;
  rewrite(toc);
  ntoc := 0;
  wanttoc := false;
  rewrite(notes);
  nnotes := 0;
  innote := false;
  rewrite(diags.f);
  diags.count := 0;
  letters := ['a'..'z', 'A'..'Z'];
  digits := ['0'..'9'];
  sentenceend := ['.', '?', '!'];
  closers := ['"', '''', ')'];
  nwords := 0;
  nsentences := 0;
  linesin := 0;
  linesout := 0;
  longlen := 0;
  intable := false;
  rows := 0;
  nstrings := 0
end;

begin
  initialise;
1:
  if eof(input) then goto 99;
  readline;
  process;
  goto 1;
99:
  finish
end.
