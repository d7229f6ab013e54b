program interp(input, output);
{ An interpreter of a small BASIC. Lines that begin with a number are kept
  as the program, in order of their numbers (a number alone deletes its
  line); other lines are done at once. Each line is kept as a list of
  tokens, and listed again from them.

  Statements: LET (the word may be left out), PRINT, IF ... THEN, GOTO,
  GOSUB, RETURN, ON ... GOTO, FOR ... TO ... STEP, NEXT, WHILE, WEND, DIM,
  INPUT, READ, DATA, RESTORE, DEF FN, POKE, SWAP, REM, STOP, END.
  Commands: RUN, LIST, NEW, SAVE, LOAD, RENUM, VARS, BYE.

  A name ending in % holds an integer, in $ a string, in ? a truth value,
  else a real. The variables and arrays lie in one store of cells; PEEK
  and POKE see a cell as an integer, VARPTR gives the cell of a name. }

label 1, 9, 99;

const
  maxlen = 120;       { characters of a string and of an input line }
  namelen = 8;        { characters of a name that count }
  memsize = 3000;     { cells of the store }
  maxvars = 100;      { names of variables and arrays }
  maxdims = 3;        { subscripts of an array }
  maxfor = 16;        { open FOR loops }
  maxgosub = 32;      { GOSUBs not yet returned from }
  maxwhile = 16;      { open WHILE loops }
  maxfns = 16;        { functions defined with DEF }
  collectafter = 40;  { strings made between two collections }
  big = 2147483647;   { integers lie in -big..big }
  zone = 14;          { the width of a print zone }
  nkeys = 36;

type
  alfa = packed array [1..namelen] of char;
  strlen = 0..maxlen;
  chars = packed array [1..maxlen] of char;
  strptr = ^strrec;
  strrec = record
    len: strlen;
    s: chars;
    marked: boolean;     { reached, in a collection }
    older: strptr        { every string made, newest first }
  end;
  memaddr = 0..16777215;
  view = (asint, asreal, asstr, asbool, asaddr);
  { A cell of the store: what it holds is known from the variable it
    belongs to, or (for PEEK and POKE) taken to be an integer. }
  cell = record
    case view of
      asint: (i: integer);
      asreal: (r: real);
      asstr: (p: strptr);
      asbool: (b: boolean);
      asaddr: (a: memaddr)
  end;
  vartype = (tint, treal, tstr, tbool);
  keyword = (kabs, kand, kasc, katn, kchr, kcos, kdata, kdef, kdim, kelse,
    kend, kexp, kfor, kgosub, kgoto, kif, kinput, kint, kleft, klen, klet,
    klog, kmid, kmod, knext, knot, kon, kor, kpeek, kpoke, kprint, kread,
    krem, krestore, kreturn, kright, krnd, ksgn, ksin, ksqr, kstep, kstop,
    kstr, kswap, kthen, kto, kval, kvarptr, kwend, kwhile,
    { commands }
    krun, klist, knew, ksave, kload, krenum, kvars, kbye);
  tokkind = (xnum, xint, xstr, xname, xword, xop);
  tokptr = ^token;
  token = record
    next: tokptr;
    case kind: tokkind of
      xnum: (num: real);
      xint: (ival: integer);
      xstr: (str: strptr);
      xname: (name: alfa; vt: vartype);
      xword: (kw: keyword);
      xop: (op: char;
            case twochars: boolean of   { <= >= <> }
              true: (op2: char);
              false: ())
  end;
  lineptr = ^progline;
  progline = record
    num: integer;
    toks: tokptr;
    next: lineptr
  end;
  value = record
    case vt: vartype of
      tint: (i: integer);
      treal: (r: real);
      tstr: (s: strptr);
      tbool: (b: boolean)
  end;
  saved = record          { a line of the program in the saved file }
    num: integer;
    len: strlen;
    text: chars
  end;
  savefile = file of saved;
  variable = record
    name: alfa;
    vt: vartype;
    adr: memaddr;
    isarray: boolean
  end;
  place = record          { a place in the program to come back to }
    ln: lineptr;
    tk: tokptr
  end;

var
  keyname: array [keyword] of alfa;
  funcs: set of keyword;        { the words that are functions }
  strfuncs: set of keyword;     { the functions whose value is a string }
  letters, digits, alnum: set of char;
  prog: lineptr;                { the program, in order of its line numbers }
  direct: lineptr;              { the line being done at once }
  mem: array [1..memsize] of cell;
  memtop: integer;              { the last cell in use }
  vars: array [1..maxvars] of variable;
  nvars: integer;
  strings: strptr;              { every string }
  nstrings, made: integer;      { strings alive, made since the last collection }
  ntokens: integer;             { tokens alive }
  fors: array [1..maxfor] of record
    v: integer;                 { the control variable, in vars }
    limit, step: real;
    back: place
  end;
  nfor: integer;
  gosubs: array [1..maxgosub] of place;
  ngosub: integer;
  whiles: array [1..maxwhile] of place;
  nwhile: integer;
  fns: array [1..maxfns] of record
    name: alfa;
    param: integer;             { in vars }
    body: tokptr
  end;
  nfns: integer;
  cur: lineptr;                 { the line being run }
  tp: tokptr;                   { the next token of it }
  running: boolean;
  datap: place;                 { the next DATA item }
  col: integer;                 { of the output line, for the zones }
  store: savefile;
  hassaved: boolean;
  seed: integer;
  inbuf: chars;                 { the input line being read }
  inlen: strlen;
  commands: integer;

{ ---------------------------------------------------------------- errors }

procedure fail(m: packed array [lo..hi: integer] of char);
var k: integer;
begin
  if col > 0 then writeln;
  write('?');
  for k := lo to hi do write(m[k]);
  if running and (cur <> direct) then write(' in line ', cur^.num:1);
  writeln;
  col := 0;
  goto 9
end;

{ ---------------------------------------------------------------- strings }

function newstr: strptr;
var p: strptr;
begin
  new(p);
  p^.len := 0;
  p^.marked := false;
  p^.older := strings;
  strings := p;
  nstrings := nstrings + 1;
  made := made + 1;
  newstr := p
end;

function copystr(p: strptr): strptr;
var q: strptr;
begin
  q := newstr;
  if p <> nil then begin
    q^.len := p^.len;
    q^.s := p^.s
  end;
  copystr := q
end;

procedure append(p: strptr; c: char);
begin
  if p^.len = maxlen then fail('string too long');
  p^.len := p^.len + 1;
  p^.s[p^.len] := c
end;

procedure appendtext(p: strptr; t: packed array [lo..hi: integer] of char);
var k: integer;
begin
  for k := lo to hi do append(p, t[k])
end;

function strless(a, b: strptr): boolean;
var k, n: integer;
  decided: boolean;
begin
  n := a^.len;
  if b^.len < n then n := b^.len;
  k := 1;
  decided := false;
  strless := a^.len < b^.len;
  while (k <= n) and not decided do
    if a^.s[k] <> b^.s[k] then begin
      strless := a^.s[k] < b^.s[k];
      decided := true
    end else
      k := k + 1
end;

function strequal(a, b: strptr): boolean;
var k: integer;
  same: boolean;
begin
  same := a^.len = b^.len;
  k := 1;
  while same and (k <= a^.len) do begin
    same := a^.s[k] = b^.s[k];
    k := k + 1
  end;
  strequal := same
end;

{ The text of a number as this BASIC writes it: an integer as it is, a
  real with at most six decimals and without the zeros that end them, one
  beyond 1e15 or below 1e-5 as a number from 1 to 10 and a power of ten. }
procedure numtext(p: strptr; x: real; isint: boolean; i: integer);
var c: char;
  k, e: integer;
  point: boolean;
  m: real;
  scratch: text;     { the number is written here and read back }
begin
  e := 0;
  if not isint then
    if (abs(x) >= 1e15) or (x <> 0) and (abs(x) < 1e-5) then begin
      m := abs(x);
      while m >= 10 do begin m := m / 10; e := e + 1 end;
      while m < 1 do begin m := m * 10; e := e - 1 end;
      if m >= 9.9999995 then begin m := m / 10; e := e + 1 end;
      if x < 0 then x := -m else x := m
    end;
  rewrite(scratch);
  if isint then write(scratch, i:1) else write(scratch, x:1:6);
  writeln(scratch);
  reset(scratch);
  k := p^.len;
  point := false;
  while not eoln(scratch) do begin
    read(scratch, c);
    if c = '.' then point := true;
    append(p, c)
  end;
  if point then begin
    while p^.s[p^.len] = '0' do p^.len := p^.len - 1;
    if p^.s[p^.len] = '.' then p^.len := p^.len - 1
  end;
  if p^.len = k + 2 then
    if (p^.s[k + 1] = '-') and (p^.s[k + 2] = '0') then begin
      p^.s[k + 1] := '0';   { -0 is written 0 }
      p^.len := k + 1
    end;
  if e <> 0 then begin
    append(p, 'E');
    numtext(p, 0, true, e)
  end
end;

{ Strings no variable, token or array holds any more are given back. }
procedure collect;
var k, n, a: integer;
  q, p, prev: strptr;
  l: lineptr;

  procedure marktokens(t: tokptr);
  begin
    while t <> nil do begin
      if t^.kind = xstr then t^.str^.marked := true;
      t := t^.next
    end
  end;

begin
  p := strings;
  while p <> nil do begin
    p^.marked := false;
    p := p^.older
  end;
  for k := 1 to nvars do
    if vars[k].vt = tstr then begin
      a := vars[k].adr;
      n := 1;
      if vars[k].isarray then begin
        n := mem[a].a;         { the number of elements }
        a := a + 1 + mem[a + 1].a
      end;
      while n > 0 do begin
        if mem[a].p <> nil then mem[a].p^.marked := true;
        a := a + 1;
        n := n - 1
      end
    end;
  l := prog;
  while l <> nil do begin
    marktokens(l^.toks);
    l := l^.next
  end;
  if direct <> nil then marktokens(direct^.toks);
  prev := nil;
  p := strings;
  while p <> nil do begin
    q := p^.older;
    if p^.marked then prev := p
    else begin
      if prev = nil then strings := q else prev^.older := q;
      dispose(p);
      nstrings := nstrings - 1
    end;
    p := q
  end;
  made := 0
end;

{ ---------------------------------------------------------------- values }

procedure setint(var v: value; i: integer);
begin
  v.vt := tint;
  v.i := i
end;

procedure setreal(var v: value; r: real);
begin
  v.vt := treal;
  v.r := r
end;

procedure setbool(var v: value; b: boolean);
begin
  v.vt := tbool;
  v.b := b
end;

procedure setstr(var v: value; p: strptr);
begin
  v.vt := tstr;
  v.s := p
end;

function realof(var v: value): real;
begin
  case v.vt of
    tint: realof := v.i;
    treal: realof := v.r;
    tbool, tstr: begin fail('type mismatch'); realof := 0 end
  end
end;

function intof(var v: value): integer;
var r: real;
begin
  intof := 0;
  case v.vt of
    tint: intof := v.i;
    treal:
      begin
        r := v.r;
        if abs(r) > big then fail('overflow');
        if r >= 0 then intof := trunc(r + 0.5) else intof := -trunc(0.5 - r)
      end;
    tbool, tstr: fail('type mismatch')
  end
end;

function truth(var v: value): boolean;
begin
  truth := false;
  case v.vt of
    tbool: truth := v.b;
    tint: truth := v.i <> 0;
    treal: truth := v.r <> 0;
    tstr: fail('type mismatch')
  end
end;

{ ---------------------------------------------------------------- the store }

function findvar(n: alfa; t: vartype; arr: boolean): integer;
var k, found: integer;
begin
  found := 0;
  k := 1;
  while (k <= nvars) and (found = 0) do
    if (vars[k].name = n) and (vars[k].vt = t) and (vars[k].isarray = arr) then found := k
    else k := k + 1;
  findvar := found
end;

procedure clearcell(var c: cell; t: vartype);
begin
  case t of
    tint: c.i := 0;
    treal: c.r := 0;
    tstr: c.p := nil;
    tbool: c.b := false
  end
end;

function newvar(n: alfa; t: vartype; arr: boolean; ncells: integer): integer;
begin
  if nvars = maxvars then fail('too many variables');
  if memtop + ncells > memsize then fail('out of memory');
  nvars := nvars + 1;
  vars[nvars].name := n;
  vars[nvars].vt := t;
  vars[nvars].isarray := arr;
  vars[nvars].adr := memtop + 1;
  memtop := memtop + ncells;
  newvar := nvars
end;

function scalar(n: alfa; t: vartype): integer;
var k: integer;
begin
  k := findvar(n, t, false);
  if k = 0 then begin
    k := newvar(n, t, false, 1);
    clearcell(mem[vars[k].adr], t)
  end;
  scalar := k
end;

{ An array's cells: the number of its elements, the number of its
  subscripts, the upper bound of each, then the elements. }
procedure dimension(n: alfa; t: vartype; var bounds: array [lo..hi: integer] of integer; nb: integer);
var k, a, size: integer;
begin
  if findvar(n, t, true) <> 0 then fail('array dimensioned twice');
  size := 1;
  for k := lo to lo + nb - 1 do begin
    if (bounds[k] < 0) or (bounds[k] > memsize) then fail('bad subscript');
    size := size * (bounds[k] + 1);
    if size > memsize then fail('out of memory')
  end;
  k := newvar(n, t, true, size + 2 + nb);
  a := vars[k].adr;
  mem[a].a := size;
  mem[a + 1].a := nb;
  for k := 1 to nb do mem[a + 1 + k].a := bounds[lo + k - 1];
  for k := a + 2 + nb to a + 1 + nb + size do clearcell(mem[k], t)
end;

{ ---------------------------------------------------------------- lines and tokens }

function newtoken(k: tokkind): tokptr;
var t: tokptr;
begin
  case k of
    xnum: new(t, xnum);
    xint: new(t, xint);
    xstr: new(t, xstr);
    xname: new(t, xname);
    xword: new(t, xword);
    xop: new(t, xop, false)
  end;
  t^.kind := k;
  t^.next := nil;
  if k = xop then t^.twochars := false;
  ntokens := ntokens + 1;
  newtoken := t
end;

function newop(c, second: char): tokptr;
var t: tokptr;
begin
  if second = ' ' then t := newtoken(xop)
  else begin
    new(t, xop, true);
    t^.kind := xop;
    t^.next := nil;
    t^.twochars := true;
    t^.op2 := second;
    ntokens := ntokens + 1
  end;
  t^.op := c;
  newop := t
end;

procedure freetokens(t: tokptr);
var n: tokptr;
begin
  while t <> nil do begin
    n := t^.next;
    ntokens := ntokens - 1;
    case t^.kind of
      xnum: dispose(t, xnum);
      xint: dispose(t, xint);
      xstr: dispose(t, xstr);
      xname: dispose(t, xname);
      xword: dispose(t, xword);
      xop: if t^.twochars then dispose(t, xop, true) else dispose(t, xop, false)
    end;
    t := n
  end
end;

function upper(c: char): char;
begin
  if c in ['a'..'z'] then upper := chr(ord(c) - ord('a') + ord('A')) else upper := c
end;

{ The tokens of text[from..len]. }
function tokenize(var text: chars; from, len: integer): tokptr;
var first, last, t: tokptr;
  k, j, d: integer;
  w: alfa;
  kw: keyword;
  found, isreal: boolean;
  c: char;
  x, scale: real;
  n: integer;
  s: strptr;

  procedure add(t: tokptr);
  begin
    if first = nil then first := t else last^.next := t;
    last := t
  end;

  function peek(i: integer): char;
  begin
    if i <= len then peek := text[i] else peek := ' '
  end;

begin
  first := nil;
  last := nil;
  k := from;
  while k <= len do begin
    c := text[k];
    if c = ' ' then
      k := k + 1
    else if c in letters then begin
      w := '        ';
      j := 0;
      while (k <= len) and (peek(k) in alnum) do begin
        if j < namelen then begin
          j := j + 1;
          w[j] := upper(text[k])
        end;
        k := k + 1
      end;
      found := false;
      kw := kabs;
      while not found and (kw < kbye) do
        if keyname[kw] = w then found := true else kw := succ(kw);
      if keyname[kbye] = w then found := true;
      if found then begin
        t := newtoken(xword);
        t^.kw := kw;
        add(t);
        if kw in strfuncs then
          if peek(k) = '$' then k := k + 1;
        if kw = krem then begin
          { the rest of the line is the remark }
          s := newstr;
          while k <= len do begin
            append(s, text[k]);
            k := k + 1
          end;
          t := newtoken(xstr);
          t^.str := s;
          add(t)
        end
      end else begin
        t := newtoken(xname);
        t^.name := w;
        t^.vt := treal;
        if peek(k) = '%' then begin t^.vt := tint; k := k + 1 end
        else if peek(k) = '$' then begin t^.vt := tstr; k := k + 1 end
        else if peek(k) = '?' then begin t^.vt := tbool; k := k + 1 end;
        add(t)
      end
    end else if (c in digits) or (c = '.') and (peek(k + 1) in digits) then begin
      x := 0;
      n := 0;
      isreal := false;
      while peek(k) in digits do begin
        d := ord(text[k]) - ord('0');
        x := 10 * x + d;
        if n <= (big - d) div 10 then n := 10 * n + d else isreal := true;
        k := k + 1
      end;
      if peek(k) = '.' then begin
        isreal := true;
        k := k + 1;
        scale := 1;
        while peek(k) in digits do begin
          scale := scale / 10;
          x := x + (ord(text[k]) - ord('0')) * scale;
          k := k + 1
        end
      end;
      if (upper(peek(k)) = 'E') and ((peek(k + 1) in digits) or
         (peek(k + 1) in ['+', '-']) and (peek(k + 2) in digits)) then begin
        isreal := true;
        k := k + 1;
        c := '+';
        if peek(k) in ['+', '-'] then begin c := peek(k); k := k + 1 end;
        n := 0;
        while peek(k) in digits do begin
          if n < 300 then n := 10 * n + ord(text[k]) - ord('0');
          k := k + 1
        end;
        while n > 0 do begin
          if c = '-' then x := x / 10 else x := x * 10;
          n := n - 1
        end
      end;
      if isreal then begin
        t := newtoken(xnum);
        t^.num := x
      end else begin
        t := newtoken(xint);
        t^.ival := n
      end;
      add(t)
    end else if c = '"' then begin
      s := newstr;
      k := k + 1;
      while (k <= len) and (text[k] <> '"') do begin
        append(s, text[k]);
        k := k + 1
      end;
      k := k + 1;
      t := newtoken(xstr);
      t^.str := s;
      add(t)
    end else begin
      k := k + 1;
      if (c = '<') and (peek(k) in ['=', '>']) or (c = '>') and (peek(k) = '=') then begin
        t := newop(c, peek(k));
        k := k + 1
      end else
        t := newop(c, ' ');
      add(t)
    end
  end;
  tokenize := first
end;

{ The text of a line from its tokens: a blank between two tokens, but
  after an opening parenthesis or a sign, before a closing one, a comma or
  a semicolon, and between a name and its parenthesis. }
procedure linetext(t: tokptr; p: strptr);
var k: integer;
  prev: tokptr;
  unary: boolean;     { prev is a sign }
  q: strptr;

  function spacebefore: boolean;
  begin
    spacebefore := true;
    if prev = nil then spacebefore := false
    else if unary then spacebefore := false
    else if prev^.kind = xop then begin
      if prev^.op = '(' then spacebefore := false
    end;
    if t^.kind = xop then begin
      if t^.op in [')', ',', ';'] then spacebefore := false
      else if t^.op = '(' then
        if prev <> nil then
          if prev^.kind = xname then spacebefore := false
          else if prev^.kind = xword then
            if prev^.kw in funcs then spacebefore := false
    end
  end;

  function signhere: boolean;
  begin
    signhere := false;
    if t^.kind = xop then
      if t^.op in ['+', '-'] then
        if prev = nil then signhere := true
        else if prev^.kind = xword then signhere := not (prev^.kw in funcs)
        else if prev^.kind = xop then signhere := prev^.op <> ')'
  end;

begin
  prev := nil;
  unary := false;
  while t <> nil do begin
    if spacebefore then append(p, ' ');
    case t^.kind of
      xnum: numtext(p, t^.num, false, 0);
      xint: numtext(p, 0, true, t^.ival);
      xstr:
        begin
          q := t^.str;
          if prev <> nil then
            if prev^.kind = xword then
              if prev^.kw = krem then
                if p^.len > 0 then p^.len := p^.len - 1;   { the remark keeps its own blanks }
          if prev = nil then append(p, '"')
          else if (prev^.kind <> xword) or (prev^.kw <> krem) then append(p, '"');
          for k := 1 to q^.len do append(p, q^.s[k]);
          if prev = nil then append(p, '"')
          else if (prev^.kind <> xword) or (prev^.kw <> krem) then append(p, '"')
        end;
      xname:
        begin
          k := 1;
          while (k <= namelen) and (t^.name[k] <> ' ') do begin
            append(p, t^.name[k]);
            k := k + 1
          end;
          case t^.vt of
            tint: append(p, '%');
            tstr: append(p, '$');
            tbool: append(p, '?');
            treal: ;
          end
        end;
      xword:
        begin
          k := 1;
          while (k <= namelen) and (keyname[t^.kw][k] <> ' ') do begin
            append(p, keyname[t^.kw][k]);
            k := k + 1
          end;
          if t^.kw in strfuncs then append(p, '$')
        end;
      xop:
        begin
          append(p, t^.op);
          if t^.twochars then append(p, t^.op2)
        end
    end;
    unary := signhere;
    prev := t;
    t := t^.next
  end
end;

procedure foreachline(procedure visit(l: lineptr));
var l, n: lineptr;
begin
  l := prog;
  while l <> nil do begin
    n := l^.next;    { visit may dispose of l }
    visit(l);
    l := n
  end
end;

procedure dropline(l: lineptr);
begin
  freetokens(l^.toks);
  dispose(l)
end;

procedure clearprogram;
begin
  foreachline(dropline);
  prog := nil
end;

procedure enterline(num: integer; toks: tokptr);
var l, prev, n: lineptr;
  searching: boolean;
begin
  prev := nil;
  l := prog;
  searching := true;
  while searching do
    if l = nil then searching := false
    else if l^.num >= num then searching := false
    else begin
      prev := l;
      l := l^.next
    end;
  if l <> nil then
    if l^.num = num then begin
      { the line is replaced, or deleted }
      if prev = nil then prog := l^.next else prev^.next := l^.next;
      dropline(l)
    end;
  if toks <> nil then begin
    new(n);
    n^.num := num;
    n^.toks := toks;
    if prev = nil then begin
      n^.next := prog;
      prog := n
    end else begin
      n^.next := prev^.next;
      prev^.next := n
    end
  end
end;

function findline(num: integer): lineptr;
var l: lineptr;
  searching: boolean;
begin
  l := prog;
  searching := true;
  while searching do
    if l = nil then searching := false
    else if l^.num >= num then searching := false
    else l := l^.next;
  if l <> nil then
    if l^.num <> num then l := nil;
  findline := l
end;

{ ---------------------------------------------------------------- running }

procedure clearvars;
begin
  nvars := 0;
  memtop := 0;
  nfns := 0;
  nfor := 0;
  ngosub := 0;
  nwhile := 0;
  datap.ln := prog;
  datap.tk := nil;
  seed := 1
  { the cells keep what they held: each is cleared when it is given out }
end;

function iskw(k: keyword): boolean;
begin
  iskw := false;
  if tp <> nil then
    if tp^.kind = xword then iskw := tp^.kw = k
end;

function isop(c: char): boolean;
begin
  isop := false;
  if tp <> nil then
    if tp^.kind = xop then isop := (tp^.op = c) and not tp^.twochars
end;

procedure advance;
begin
  if tp = nil then fail('syntax error');
  tp := tp^.next
end;

procedure expectop(c: char);
begin
  if not isop(c) then fail('syntax error');
  advance
end;

procedure expectkw(k: keyword);
begin
  if not iskw(k) then fail('syntax error');
  advance
end;

function atend: boolean;
begin
  atend := (tp = nil) or isop(':') or iskw(kelse)
end;

procedure jumpto(num: integer);
var l: lineptr;
begin
  l := findline(num);
  if l = nil then fail('undefined line');
  cur := l;
  tp := l^.toks
end;

{ The cell of a variable or of an array's element named at tp; t is the
  variable's type. }
procedure reference(var adr: integer; var t: vartype; var k: integer); forward;

procedure evaluate(var v: value);
var w: value;

  procedure andexpr(var v: value);
  var w: value;

    procedure notexpr(var v: value);

      procedure relation(var v: value);
      var w: value;
        op, op2: char;
        x, y: real;
        less, equal: boolean;

        procedure sum(var v: value);
        var w: value;
          op: char;
          q: strptr;
          k: integer;

          procedure term(var v: value);
          var w: value;
            op: char;
            ismod: boolean;

            procedure power(var v: value);
            var w: value;
              x, p: real;
              n: integer;

              procedure unary(var v: value);

                procedure primary(var v: value);
                var k, a, n, j: integer;
                  t: vartype;
                  kw: keyword;
                  args: array [1..3] of value;
                  save: tokptr;
                  keep: cell;
                  q: strptr;
                  f: integer;

                  function fsin(x: real): real; begin fsin := sin(x) end;
                  function fcos(x: real): real; begin fcos := cos(x) end;
                  function fatn(x: real): real; begin fatn := arctan(x) end;
                  function fexp(x: real): real;
                  begin
                    if x > 700 then fail('overflow');
                    fexp := exp(x)
                  end;
                  function flog(x: real): real;
                  begin
                    if x <= 0 then fail('illegal function call');
                    flog := ln(x)
                  end;
                  function fsqr(x: real): real;
                  begin
                    if x < 0 then fail('illegal function call');
                    fsqr := sqrt(x)
                  end;
                  function fint(x: real): real;
                  var t: real;
                  begin
                    if abs(x) > big then fail('overflow');
                    t := trunc(x);
                    if t > x then t := t - 1;
                    fint := t
                  end;
                  function fsgn(x: real): real;
                  begin
                    if x > 0 then fsgn := 1 else if x < 0 then fsgn := -1 else fsgn := 0
                  end;

                  procedure math(function f(x: real): real; var v: value);
                  begin
                    setreal(v, f(realof(args[1])))
                  end;

                  procedure getargs(n: integer);
                  var k: integer;
                  begin
                    expectop('(');
                    for k := 1 to n do begin
                      if k > 1 then expectop(',');
                      evaluate(args[k])
                    end;
                    expectop(')')
                  end;

                  function strarg(k: integer): strptr;
                  begin
                    if args[k].vt <> tstr then fail('type mismatch');
                    strarg := args[k].s
                  end;

                  procedure part(s: strptr; from, n: integer);
                  var q: strptr;
                    k: integer;
                  begin
                    q := newstr;
                    if from < 1 then from := 1;
                    k := from;
                    while (k <= s^.len) and (k < from + n) do begin
                      append(q, s^.s[k]);
                      k := k + 1
                    end;
                    setstr(v, q)
                  end;

                  procedure valof(s: strptr);
                  var save: tokptr;
                    t: tokptr;
                    neg: boolean;
                    text: chars;
                  begin
                    text := s^.s;
                    t := tokenize(text, 1, s^.len);
                    save := t;
                    neg := false;
                    if t <> nil then
                      if t^.kind = xop then
                        if t^.op in ['+', '-'] then begin
                          neg := t^.op = '-';
                          t := t^.next
                        end;
                    setint(v, 0);
                    if t <> nil then
                      if t^.kind = xint then begin
                        if neg then setint(v, -t^.ival) else setint(v, t^.ival)
                      end else if t^.kind = xnum then begin
                        if neg then setreal(v, -t^.num) else setreal(v, t^.num)
                      end;
                    freetokens(save)
                  end;

                begin { primary }
                  if tp = nil then fail('syntax error');
                  case tp^.kind of
                    xint:
                      begin
                        setint(v, tp^.ival);
                        advance
                      end;
                    xnum:
                      begin
                        setreal(v, tp^.num);
                        advance
                      end;
                    xstr:
                      begin
                        setstr(v, tp^.str);
                        advance
                      end;
                    xop:
                      if isop('(') then begin
                        advance;
                        evaluate(v);
                        expectop(')')
                      end else
                        fail('syntax error');
                    xname:
                      if (tp^.name[1] = 'F') and (tp^.name[2] = 'N') then begin
                        { a function defined with DEF }
                        f := 0;
                        for k := 1 to nfns do
                          if fns[k].name = tp^.name then f := k;
                        if f = 0 then fail('undefined function');
                        advance;
                        getargs(1);
                        k := fns[f].param;
                        a := vars[k].adr;
                        keep := mem[a];
                        case vars[k].vt of
                          tint: mem[a].i := intof(args[1]);
                          treal: mem[a].r := realof(args[1]);
                          tstr: mem[a].p := strarg(1);
                          tbool: mem[a].b := truth(args[1])
                        end;
                        save := tp;
                        tp := fns[f].body;
                        evaluate(v);
                        if not atend then fail('syntax error');
                        tp := save;
                        mem[a] := keep
                      end else begin
                        reference(a, t, k);
                        case t of
                          tint: setint(v, mem[a].i);
                          treal: setreal(v, mem[a].r);
                          tbool: setbool(v, mem[a].b);
                          tstr:
                            if mem[a].p = nil then setstr(v, newstr)
                            else setstr(v, mem[a].p)
                        end
                      end;
                    xword:
                      begin
                        kw := tp^.kw;
                        if not (kw in funcs) then fail('syntax error');
                        advance;
                        case kw of
                          kabs:
                            begin
                              getargs(1);
                              if args[1].vt = tint then setint(v, abs(args[1].i))
                              else setreal(v, abs(realof(args[1])))
                            end;
                          kasc:
                            begin
                              getargs(1);
                              q := strarg(1);
                              if q^.len = 0 then fail('illegal function call');
                              setint(v, ord(q^.s[1]))
                            end;
                          katn: begin getargs(1); math(fatn, v) end;
                          kcos: begin getargs(1); math(fcos, v) end;
                          ksin: begin getargs(1); math(fsin, v) end;
                          kexp: begin getargs(1); math(fexp, v) end;
                          klog: begin getargs(1); math(flog, v) end;
                          ksqr: begin getargs(1); math(fsqr, v) end;
                          ksgn: begin getargs(1); math(fsgn, v); setint(v, round(v.r)) end;
                          kint:
                            begin
                              getargs(1);
                              if args[1].vt = tint then v := args[1]
                              else begin
                                math(fint, v);
                                setint(v, round(v.r))
                              end
                            end;
                          krnd:
                            begin
                              getargs(1);
                              seed := (seed * 75 + 74) mod 65537;
                              setreal(v, seed / 65537)
                            end;
                          klen: begin getargs(1); q := strarg(1); setint(v, q^.len) end;
                          kchr:
                            begin
                              getargs(1);
                              n := intof(args[1]);
                              if (n < 0) or (n > 255) then fail('illegal function call');
                              q := newstr;
                              append(q, chr(n));
                              setstr(v, q)
                            end;
                          kstr:
                            begin
                              getargs(1);
                              q := newstr;
                              if args[1].vt = tint then numtext(q, 0, true, args[1].i)
                              else numtext(q, realof(args[1]), false, 0);
                              setstr(v, q)
                            end;
                          kval: begin getargs(1); valof(strarg(1)) end;
                          kleft: begin getargs(2); part(strarg(1), 1, intof(args[2])) end;
                          kright:
                            begin
                              getargs(2);
                              q := strarg(1);
                              n := intof(args[2]);
                              part(q, q^.len - n + 1, n)
                            end;
                          kmid: begin getargs(3); part(strarg(1), intof(args[2]), intof(args[3])) end;
                          kpeek:
                            begin
                              getargs(1);
                              n := intof(args[1]);
                              if (n < 1) or (n > memtop) then fail('illegal function call');
                              setint(v, mem[n].i)
                            end;
                          kvarptr:
                            begin
                              expectop('(');
                              if tp = nil then fail('syntax error');
                              if tp^.kind <> xname then fail('syntax error');
                              j := findvar(tp^.name, tp^.vt, true);
                              if j = 0 then j := scalar(tp^.name, tp^.vt);
                              setint(v, vars[j].adr);
                              advance;
                              expectop(')')
                            end
                        end
                      end
                  end
                end { primary };

              begin { unary }
                if isop('-') then begin
                  advance;
                  unary(v);
                  case v.vt of
                    tint: v.i := -v.i;
                    treal: v.r := -v.r;
                    tstr, tbool: fail('type mismatch')
                  end
                end else if isop('+') then begin
                  advance;
                  unary(v)
                end else
                  primary(v)
              end { unary };

            begin { power }
              unary(v);
              if isop('^') then begin
                advance;
                power(w);
                if (v.vt = tint) and (w.vt = tint) and (w.i >= 0) then begin
                  p := 1;
                  x := v.i;
                  for n := 1 to w.i do begin
                    p := p * x;
                    if abs(p) > big then fail('overflow')
                  end;
                  setint(v, round(p))
                end else begin
                  x := realof(v);
                  p := realof(w);
                  if x > 0 then setreal(v, exp(p * ln(x)))
                  else if x = 0 then setreal(v, 0)
                  else fail('illegal function call')
                end
              end
            end { power };

          begin { term }
            power(v);
            while isop('*') or isop('/') or isop('\') or iskw(kmod) do begin
              ismod := iskw(kmod);
              if ismod then op := 'm' else op := tp^.op;
              advance;
              power(w);
              if (op = '/') or (v.vt <> tint) or (w.vt <> tint) then begin
                if op = '*' then setreal(v, realof(v) * realof(w))
                else begin
                  if realof(w) = 0 then fail('division by zero');
                  if op = '/' then setreal(v, realof(v) / realof(w))
                  else if op = '\' then setint(v, trunc(realof(v) / realof(w)))
                  else setreal(v, realof(v) - realof(w) * trunc(realof(v) / realof(w)))
                end
              end else if op = '*' then begin
                if v.i <> 0 then
                  if abs(w.i) > big div abs(v.i) then fail('overflow');
                v.i := v.i * w.i
              end else begin
                if w.i = 0 then fail('division by zero');
                if op = '\' then v.i := v.i div w.i
                else v.i := v.i - w.i * (v.i div w.i)
              end
            end
          end { term };

        begin { sum }
          term(v);
          while isop('+') or isop('-') do begin
            op := tp^.op;
            advance;
            term(w);
            if (op = '+') and (v.vt = tstr) and (w.vt = tstr) then begin
              q := copystr(v.s);
              for k := 1 to w.s^.len do append(q, w.s^.s[k]);
              setstr(v, q)
            end else if (v.vt = tint) and (w.vt = tint) then begin
              if op = '-' then w.i := -w.i;
              if (w.i > 0) and (v.i > big - w.i) or (w.i < 0) and (v.i < -big - w.i) then
                fail('overflow');
              v.i := v.i + w.i
            end else if op = '+' then
              setreal(v, realof(v) + realof(w))
            else
              setreal(v, realof(v) - realof(w))
          end
        end { sum };

      begin { relation }
        sum(v);
        if isop('=') or isop('<') or isop('>') or (tp <> nil) and (tp^.kind = xop) and tp^.twochars then begin
          op := tp^.op;
          if tp^.twochars then op2 := tp^.op2 else op2 := ' ';
          advance;
          sum(w);
          if (v.vt = tstr) and (w.vt = tstr) then begin
            less := strless(v.s, w.s);
            equal := strequal(v.s, w.s)
          end else if (v.vt = tbool) and (w.vt = tbool) then begin
            less := v.b < w.b;
            equal := v.b = w.b
          end else begin
            x := realof(v);
            y := realof(w);
            less := x < y;
            equal := x = y
          end;
          case op of
            '=': setbool(v, equal);
            '<':
              if op2 = '=' then setbool(v, less or equal)
              else if op2 = '>' then setbool(v, not equal)
              else setbool(v, less);
            '>':
              if op2 = '=' then setbool(v, not less)
              else setbool(v, not less and not equal)
          end
        end
      end { relation };

    begin { notexpr }
      if iskw(knot) then begin
        advance;
        notexpr(v);
        setbool(v, not truth(v))
      end else
        relation(v)
    end { notexpr };

  begin { andexpr }
    notexpr(v);
    while iskw(kand) do begin
      advance;
      notexpr(w);
      if (v.vt = tint) and (w.vt = tint) then v.i := ord(odd(v.i) and odd(w.i))
      else setbool(v, truth(v) and truth(w))
    end
  end { andexpr };

begin { evaluate }
  andexpr(v);
  while iskw(kor) do begin
    advance;
    andexpr(w);
    setbool(v, truth(v) or truth(w))
  end
end { evaluate };

procedure reference;
var a, n, j, nb, off, sub: integer;
  bounds: array [1..maxdims] of integer;
  subs: array [1..maxdims] of integer;
  v: value;
  name: alfa;
begin
  if tp = nil then fail('syntax error');
  if tp^.kind <> xname then fail('syntax error');
  name := tp^.name;
  t := tp^.vt;
  advance;
  if isop('(') then begin
    advance;
    n := 0;
    repeat
      if n > 0 then advance;   { the comma }
      evaluate(v);
      if n = maxdims then fail('too many subscripts');
      n := n + 1;
      subs[n] := intof(v)
    until not isop(',');
    expectop(')');
    k := findvar(name, t, true);
    if k = 0 then begin
      { an array used before DIM has 11 elements in each dimension }
      for j := 1 to n do bounds[j] := 10;
      dimension(name, t, bounds, n);
      k := nvars
    end;
    a := vars[k].adr;
    nb := mem[a + 1].a;
    if nb <> n then fail('wrong number of subscripts');
    off := 0;
    for j := 1 to nb do begin
      sub := subs[j];
      if (sub < 0) or (sub > mem[a + 1 + j].a) then fail('subscript out of range');
      off := off * (mem[a + 1 + j].a + 1) + sub
    end;
    adr := a + 2 + nb + off
  end else begin
    k := scalar(name, t);
    adr := vars[k].adr
  end
end;

procedure assign(adr: integer; t: vartype; var v: value);
begin
  case t of
    tint: mem[adr].i := intof(v);
    treal: mem[adr].r := realof(v);
    tbool: mem[adr].b := truth(v);
    tstr:
      begin
        if v.vt <> tstr then fail('type mismatch');
        mem[adr].p := v.s
      end
  end
end;

procedure out(c: char);
begin
  write(c);
  col := col + 1
end;

procedure outstr(p: strptr);
var k: integer;
begin
  for k := 1 to p^.len do out(p^.s[k])
end;

procedure outvalue(var v: value);
var q: strptr;
begin
  case v.vt of
    tstr: outstr(v.s);
    tbool:
      begin
        q := newstr;
        if v.b then appendtext(q, 'TRUE') else appendtext(q, 'FALSE');
        outstr(q)
      end;
    tint, treal:
      begin
        q := newstr;
        if v.vt = tint then numtext(q, 0, true, v.i) else numtext(q, v.r, false, 0);
        outstr(q)
      end
  end
end;

procedure newline;
begin
  writeln;
  col := 0
end;

{ Moves tp on to the matching word close (NEXT, WEND) of the loop whose
  word open (FOR, WHILE) was just passed, over the lines that follow. }
procedure skipblock(open, close: keyword);
var depth: integer;
begin
  depth := 1;
  while depth > 0 do begin
    if tp = nil then begin
      if cur = direct then fail('unmatched loop');
      cur := cur^.next;
      if cur = nil then fail('unmatched loop');
      tp := cur^.toks
    end else begin
      if iskw(open) then depth := depth + 1
      else if iskw(close) then depth := depth - 1;
      tp := tp^.next
    end
  end;
  { the NEXT's variable }
  if close = knext then
    if tp <> nil then
      if tp^.kind = xname then tp := tp^.next
end;

procedure statement(var jumped: boolean);
var kw: keyword;
  v, w: value;
  adr, adr2, k, n, j: integer;
  t, t2: vartype;
  c: cell;
  bounds: array [1..maxdims] of integer;
  name: alfa;
  done: boolean;

  procedure readitem(adr: integer; t: vartype);
  var neg: boolean;
  begin
    { the next DATA item, from datap on }
    done := false;
    while not done do begin
      if datap.tk = nil then begin
        if datap.ln = nil then fail('out of data');
        datap.tk := datap.ln^.toks;
        while datap.tk <> nil do
          if (datap.tk^.kind = xword) and (datap.tk^.kw = kdata) then begin
            done := true;
            datap.tk := datap.tk^.next
          end else
            datap.tk := datap.tk^.next;
        if not done then datap.ln := datap.ln^.next
        else begin
          done := false;
          { datap.tk is nil: the DATA was the last token; look again from its first item }
          datap.tk := datap.ln^.toks;
          while not ((datap.tk^.kind = xword) and (datap.tk^.kw = kdata)) do datap.tk := datap.tk^.next;
          datap.tk := datap.tk^.next;
          if datap.tk = nil then datap.ln := datap.ln^.next else done := true
        end
      end else if (datap.tk^.kind = xop) and (datap.tk^.op = ':') then begin
        datap.tk := nil;
        datap.ln := datap.ln^.next
      end else
        done := true
    end;
    neg := false;
    if datap.tk^.kind = xop then
      if datap.tk^.op = '-' then begin
        neg := true;
        datap.tk := datap.tk^.next;
        if datap.tk = nil then fail('syntax error in data')
      end;
    case datap.tk^.kind of
      xint: if neg then setint(v, -datap.tk^.ival) else setint(v, datap.tk^.ival);
      xnum: if neg then setreal(v, -datap.tk^.num) else setreal(v, datap.tk^.num);
      xstr: setstr(v, datap.tk^.str);
      xname, xword, xop: fail('syntax error in data')
    end;
    assign(adr, t, v);
    datap.tk := datap.tk^.next;
    if datap.tk <> nil then
      if (datap.tk^.kind = xop) and (datap.tk^.op = ',') then datap.tk := datap.tk^.next
      else if (datap.tk^.kind = xop) and (datap.tk^.op = ':') then datap.tk := nil
      else fail('syntax error in data');
    if datap.tk = nil then datap.ln := datap.ln^.next
  end;

  procedure inputstatement;
  var line: chars;
    len, k, from: integer;
    c: char;
    toks, save: tokptr;
    s: strptr;
  begin
    if tp <> nil then
      if tp^.kind = xstr then begin
        outstr(tp^.str);
        advance;
        expectop(';')
      end;
    out('?');
    out(' ');
    if eof(input) then fail('out of input');
    len := 0;
    while not eoln(input) do begin
      read(c);
      if len < maxlen then begin
        len := len + 1;
        line[len] := c
      end
    end;
    readln;
    for k := 1 to len do out(line[k]);
    newline;
    from := 1;
    repeat
      if from > 1 then advance;   { the comma }
      reference(adr, t, k);
      if t = tstr then begin
        s := newstr;
        while (from <= len) and (line[from] <> ',') do begin
          append(s, line[from]);
          from := from + 1
        end;
        setstr(v, s)
      end else begin
        k := from;
        while (from <= len) and (line[from] <> ',') do from := from + 1;
        toks := tokenize(line, k, from - 1);
        save := tp;
        tp := toks;
        evaluate(v);
        if tp <> nil then fail('redo from start');
        tp := save;
        freetokens(toks)
      end;
      assign(adr, t, v);
      from := from + 1
    until not isop(',')
  end;

  procedure printstatement;
  var sep: boolean;
  begin
    sep := false;
    while not atend do begin
      sep := false;
      if isop(';') then begin
        advance;
        sep := true
      end else if isop(',') then begin
        advance;
        repeat out(' ') until col mod zone = 0;
        sep := true
      end else begin
        evaluate(v);
        outvalue(v)
      end
    end;
    if not sep then newline
  end;

  procedure forstatement;
  var k, j, n: integer;
    limit, step, x: real;
  begin
    reference(adr, t, k);
    if not (t in [tint, treal]) then fail('type mismatch');
    expectop('=');
    evaluate(v);
    assign(adr, t, v);
    expectkw(kto);
    evaluate(w);
    limit := realof(w);
    step := 1;
    if iskw(kstep) then begin
      advance;
      evaluate(w);
      step := realof(w);
      if step = 0 then fail('step of zero')
    end;
    if not atend then fail('syntax error');
    { a loop of this variable that is still open is closed, with those in it }
    j := 0;
    for n := 1 to nfor do
      if fors[n].v = k then j := n;
    if j > 0 then nfor := j - 1;
    if t = tint then x := mem[adr].i else x := mem[adr].r;
    if (step > 0) and (x > limit) or (step < 0) and (x < limit) then
      skipblock(kfor, knext)
    else begin
      if nfor = maxfor then fail('too many FOR loops');
      nfor := nfor + 1;
      fors[nfor].v := k;
      fors[nfor].limit := limit;
      fors[nfor].step := step;
      fors[nfor].back.ln := cur;
      fors[nfor].back.tk := tp
    end
  end;

  procedure nextstatement;
  var k, j, n: integer;
    x: real;
    again: boolean;
  begin
    if nfor = 0 then fail('NEXT without FOR');
    if not atend then begin
      reference(adr, t, k);
      j := 0;
      for n := 1 to nfor do
        if fors[n].v = k then j := n;
      if j = 0 then fail('NEXT without FOR');
      nfor := j
    end;
    with fors[nfor] do begin
      adr := vars[v].adr;
      if vars[v].vt = tint then begin
        x := mem[adr].i + step;
        if abs(x) > big then fail('overflow');
        mem[adr].i := round(x)
      end else begin
        x := mem[adr].r + step;
        mem[adr].r := x
      end;
      if step > 0 then again := x <= limit else again := x >= limit;
      if again then begin
        cur := back.ln;
        tp := back.tk;
        jumped := true
      end else
        nfor := nfor - 1
    end
  end;

begin { statement }
  jumped := false;
  if tp^.kind = xname then kw := klet
  else if tp^.kind <> xword then begin
    fail('syntax error');
    kw := klet
  end else begin
    kw := tp^.kw;
    advance
  end;
  case kw of
    klet:
      begin
        reference(adr, t, k);
        expectop('=');
        evaluate(v);
        assign(adr, t, v)
      end;
    kprint: printstatement;
    kif:
      begin
        evaluate(v);
        expectkw(kthen);
        if truth(v) then begin
          if tp <> nil then
            if tp^.kind = xint then begin
              jumpto(tp^.ival);
              jumped := true
            end
        end else begin
          { on after ELSE, or at the end of the line }
          while (tp <> nil) and not iskw(kelse) do tp := tp^.next;
          if tp <> nil then begin
            advance;
            if tp <> nil then
              if tp^.kind = xint then begin
                jumpto(tp^.ival);
                jumped := true
              end
          end
        end;
        if not jumped then jumped := true  { what follows THEN or ELSE is a statement of its own }
      end;
    kelse: tp := nil;   { reached after the statements of THEN }
    kgoto:
      begin
        evaluate(v);
        jumpto(intof(v));
        jumped := true
      end;
    kgosub:
      begin
        evaluate(v);
        if not atend then fail('syntax error');
        if ngosub = maxgosub then fail('too many GOSUBs');
        ngosub := ngosub + 1;
        gosubs[ngosub].ln := cur;
        gosubs[ngosub].tk := tp;
        jumpto(intof(v));
        jumped := true
      end;
    kreturn:
      begin
        if ngosub = 0 then fail('RETURN without GOSUB');
        cur := gosubs[ngosub].ln;
        tp := gosubs[ngosub].tk;
        ngosub := ngosub - 1
      end;
    kon:
      begin
        evaluate(v);
        n := intof(v);
        expectkw(kgoto);
        k := 0;
        done := false;
        repeat
          if k > 0 then expectop(',');
          k := k + 1;
          if tp = nil then fail('syntax error');
          if tp^.kind <> xint then fail('syntax error');
          if k = n then begin
            jumpto(tp^.ival);
            jumped := true;
            done := true
          end else
            advance
        until done or not isop(',')
      end;
    kfor: forstatement;
    knext: nextstatement;
    kwhile:
      begin
        if nwhile = maxwhile then fail('too many WHILE loops');
        nwhile := nwhile + 1;
        whiles[nwhile].ln := cur;
        whiles[nwhile].tk := tp;
        evaluate(v);
        if not truth(v) then begin
          nwhile := nwhile - 1;
          skipblock(kwhile, kwend)
        end
      end;
    kwend:
      begin
        if nwhile = 0 then fail('WEND without WHILE');
        cur := whiles[nwhile].ln;
        tp := whiles[nwhile].tk;
        nwhile := nwhile - 1;
        { on at the condition of the WHILE again }
        nwhile := nwhile + 1;
        evaluate(v);
        if truth(v) then begin
          whiles[nwhile].ln := cur
        end else begin
          nwhile := nwhile - 1;
          skipblock(kwhile, kwend)
        end
      end;
    kdim:
      repeat
        if tp = nil then fail('syntax error');
        if tp^.kind <> xname then fail('syntax error');
        name := tp^.name;
        t := tp^.vt;
        advance;
        expectop('(');
        n := 0;
        repeat
          if n > 0 then advance;
          evaluate(v);
          if n = maxdims then fail('too many subscripts');
          n := n + 1;
          bounds[n] := intof(v)
        until not isop(',');
        expectop(')');
        dimension(name, t, bounds, n);
        done := not isop(',');
        if not done then advance
      until done;
    kinput: inputstatement;
    kread:
      repeat
        reference(adr, t, k);
        readitem(adr, t);
        done := not isop(',');
        if not done then advance
      until done;
    kdata, krem: tp := nil;
    krestore:
      begin
        datap.ln := prog;
        datap.tk := nil
      end;
    kdef:
      begin
        if tp = nil then fail('syntax error');
        if tp^.kind <> xname then fail('syntax error');
        if (tp^.name[1] <> 'F') or (tp^.name[2] <> 'N') then fail('syntax error');
        j := 0;
        for k := 1 to nfns do
          if fns[k].name = tp^.name then j := k;
        if j = 0 then begin
          if nfns = maxfns then fail('too many functions');
          nfns := nfns + 1;
          j := nfns
        end;
        fns[j].name := tp^.name;
        advance;
        expectop('(');
        if tp = nil then fail('syntax error');
        if tp^.kind <> xname then fail('syntax error');
        fns[j].param := scalar(tp^.name, tp^.vt);
        advance;
        expectop(')');
        expectop('=');
        fns[j].body := tp;
        while not atend do tp := tp^.next
      end;
    kpoke:
      begin
        evaluate(v);
        n := intof(v);
        expectop(',');
        evaluate(w);
        if (n < 1) or (n > memtop) then fail('illegal function call');
        mem[n].i := intof(w)
      end;
    kswap:
      begin
        reference(adr, t, k);
        expectop(',');
        reference(adr2, t2, k);
        if t <> t2 then fail('type mismatch');
        c := mem[adr];
        mem[adr] := mem[adr2];
        mem[adr2] := c
      end;
    kstop:
      begin
        if col > 0 then newline;
        if cur <> direct then writeln('BREAK IN ', cur^.num:1);
        running := false
      end;
    kend: running := false;
    kabs, kand, kasc, katn, kchr, kcos, kexp, kint, kleft, klen, klog, kmid,
    kmod, knot, kor, kpeek, kright, krnd, ksgn, ksin, ksqr, kstep, kstr,
    kthen, kto, kval, kvarptr, krun, klist, knew, ksave, kload, krenum,
    kvars, kbye:
      fail('syntax error')
  end
end { statement };

procedure run(l: lineptr; t: tokptr);
var jumped: boolean;
begin
  cur := l;
  tp := t;
  running := true;
  while running do
    if tp = nil then begin
      if cur = direct then running := false
      else begin
        cur := cur^.next;
        if cur = nil then running := false else tp := cur^.toks
      end
    end else if isop(':') then
      advance
    else begin
      statement(jumped);
      if running and not jumped then
        if not atend then fail('syntax error');
      if made > collectafter then collect
    end;
  if col > 0 then newline
end;

{ ---------------------------------------------------------------- commands }

procedure listline(l: lineptr);
var p: strptr;
begin
  p := newstr;
  numtext(p, 0, true, l^.num);
  append(p, ' ');
  linetext(l^.toks, p);
  outstr(p);
  newline
end;

procedure listrange(from, upto: integer);
var l: lineptr;
begin
  l := prog;
  while l <> nil do begin
    if (l^.num >= from) and (l^.num <= upto) then listline(l);
    l := l^.next
  end
end;

procedure saveline(l: lineptr);
var p: strptr;
  r: saved;
begin
  p := newstr;
  linetext(l^.toks, p);
  r.num := l^.num;
  r.len := p^.len;
  r.text := p^.s;
  write(store, r)
end;

procedure renumber;
const maxlines = 500;
var old: array [1..maxlines] of integer;
  n, k: integer;
  l: lineptr;
  t: tokptr;
  target: boolean;

  function newnum(x: integer): integer;
  var k, found: integer;
  begin
    found := x;
    for k := 1 to n do
      if old[k] = x then found := 10 * k;
    newnum := found
  end;

begin
  n := 0;
  l := prog;
  while l <> nil do begin
    if n = maxlines then fail('too many lines');
    n := n + 1;
    old[n] := l^.num;
    l := l^.next
  end;
  l := prog;
  k := 0;
  while l <> nil do begin
    k := k + 1;
    l^.num := 10 * k;
    t := l^.toks;
    target := false;
    while t <> nil do begin
      if t^.kind = xword then
        target := t^.kw in [kgoto, kgosub, kthen, kelse]
      else if t^.kind = xint then begin
        if target then t^.ival := newnum(t^.ival)
      end else if not ((t^.kind = xop) and (t^.op = ',')) then
        target := false;
      t := t^.next
    end;
    l := l^.next
  end
end;

procedure dumpstore(var m: array [lo..hi: integer] of cell; from, upto: integer);
var k: integer;
begin
  for k := from to upto do
    if (k >= lo) and (k <= hi) then
      write(' ', m[k].i:1);
  writeln
end;

procedure showvars;
var k, j: integer;
  v: value;
begin
  for k := 1 to nvars do
    with vars[k] do begin
      j := 1;
      while (j <= namelen) and (name[j] <> ' ') do begin
        write(name[j]);
        j := j + 1
      end;
      case vt of
        tint: write('%');
        tstr: write('$');
        tbool: write('?');
        treal: ;
      end;
      if isarray then begin
        write('(', mem[adr].a:1, ' elements) at ', adr:1, ':');
        dumpstore(mem, adr, adr + 1 + mem[adr + 1].a)
      end else begin
        write(' at ', adr:1, ' = ');
        case vt of
          tint: setint(v, mem[adr].i);
          treal: setreal(v, mem[adr].r);
          tbool: setbool(v, mem[adr].b);
          tstr:
            if mem[adr].p = nil then setstr(v, newstr) else setstr(v, mem[adr].p)
        end;
        outvalue(v);
        newline
      end
    end
end;

procedure command;
var t: tokptr;
  kw: keyword;
  from, upto: integer;
  r: saved;
begin
  t := tokenize(inbuf, 1, inlen);
  if t = nil then
    { an empty line }
  else if t^.kind = xint then begin
    enterline(t^.ival, t^.next);
    t^.next := nil;
    freetokens(t)
  end else if (t^.kind = xword) and (t^.kw in [krun, klist, knew, ksave, kload, krenum, kvars, kbye]) then begin
    kw := t^.kw;
    new(direct);
    direct^.num := 0;
    direct^.toks := t;
    direct^.next := nil;
    cur := direct;
    tp := t^.next;
    case kw of
      krun:
        begin
          clearvars;
          collect;
          if prog <> nil then run(prog, prog^.toks)
        end;
      klist:
        begin
          from := 0;
          upto := big;
          if tp <> nil then
            if tp^.kind = xint then begin
              from := tp^.ival;
              upto := from;
              advance;
              if isop('-') then begin
                advance;
                upto := big;
                if tp <> nil then
                  if tp^.kind = xint then begin
                    upto := tp^.ival;
                    advance
                  end
              end
            end;
          listrange(from, upto)
        end;
      knew:
        begin
          clearprogram;
          clearvars
        end;
      ksave:
        begin
          rewrite(store);
          foreachline(saveline);
          hassaved := true
        end;
      kload:
        begin
          if not hassaved then fail('nothing saved');
          clearprogram;
          clearvars;
          reset(store);
          while not eof(store) do begin
            read(store, r);
            enterline(r.num, tokenize(r.text, 1, r.len))
          end
        end;
      krenum: renumber;
      kvars: showvars;
      kbye: ;
      kabs, kand, kasc, katn, kchr, kcos, kdata, kdef, kdim, kelse, kend,
      kexp, kfor, kgosub, kgoto, kif, kinput, kint, kleft, klen, klet, klog,
      kmid, kmod, knext, knot, kon, kor, kpeek, kpoke, kprint, kread, krem,
      krestore, kreturn, kright, krnd, ksgn, ksin, ksqr, kstep, kstop, kstr,
      kswap, kthen, kto, kval, kvarptr, kwend, kwhile:
        ;
    end;
    freetokens(direct^.toks);
    dispose(direct);
    direct := nil;
    if kw = kbye then goto 99
  end else begin
    { done at once }
    new(direct);
    direct^.num := 0;
    direct^.toks := t;
    direct^.next := nil;
    run(direct, t);
    freetokens(direct^.toks);
    dispose(direct);
    direct := nil
  end;
  if made > collectafter then collect
end;

procedure initialise;
var k: keyword;

  procedure key(k: keyword; s: packed array [lo..hi: integer] of char);
  var j: integer;
  begin
    for j := 1 to namelen do
      if j <= hi - lo + 1 then keyname[k][j] := s[lo + j - 1] else keyname[k][j] := ' '
  end;

begin
  for k := kabs to kbye do keyname[k] := '        ';
  key(kabs, 'ABS'); key(kand, 'AND'); key(kasc, 'ASC'); key(katn, 'ATN');
  key(kchr, 'CHR'); key(kcos, 'COS'); key(kdata, 'DATA'); key(kdef, 'DEF');
  key(kdim, 'DIM'); key(kelse, 'ELSE'); key(kend, 'END'); key(kexp, 'EXP');
  key(kfor, 'FOR'); key(kgosub, 'GOSUB'); key(kgoto, 'GOTO'); key(kif, 'IF');
  key(kinput, 'INPUT'); key(kint, 'INT'); key(kleft, 'LEFT'); key(klen, 'LEN');
  key(klet, 'LET'); key(klog, 'LOG'); key(kmid, 'MID'); key(kmod, 'MOD');
  key(knext, 'NEXT'); key(knot, 'NOT'); key(kon, 'ON'); key(kor, 'OR');
  key(kpeek, 'PEEK'); key(kpoke, 'POKE'); key(kprint, 'PRINT'); key(kread, 'READ');
  key(krem, 'REM'); key(krestore, 'RESTORE'); key(kreturn, 'RETURN'); key(kright, 'RIGHT');
  key(krnd, 'RND'); key(ksgn, 'SGN'); key(ksin, 'SIN'); key(ksqr, 'SQR');
  key(kstep, 'STEP'); key(kstop, 'STOP'); key(kstr, 'STR'); key(kswap, 'SWAP');
  key(kthen, 'THEN'); key(kto, 'TO'); key(kval, 'VAL'); key(kvarptr, 'VARPTR');
  key(kwend, 'WEND'); key(kwhile, 'WHILE');
  key(krun, 'RUN'); key(klist, 'LIST'); key(knew, 'NEW'); key(ksave, 'SAVE');
  key(kload, 'LOAD'); key(krenum, 'RENUM'); key(kvars, 'VARS'); key(kbye, 'BYE');
  funcs := [kabs, kasc, katn, kchr, kcos, kexp, kint, kleft, klen, klog, kmid,
    kpeek, kright, krnd, ksgn, ksin, ksqr, kstr, kval, kvarptr];
  strfuncs := [kchr, kleft, kmid, kright, kstr];
  letters := ['A'..'Z', 'a'..'z'];
  digits := ['0'..'9'];
  alnum := letters + digits;
  prog := nil;
  direct := nil;
  strings := nil;
  nstrings := 0;
  made := 0;
  ntokens := 0;
  col := 0;
  running := false;
  hassaved := false;
  commands := 0;
  clearvars
end;

procedure readline;
var c: char;
begin
  inlen := 0;
  while not eoln(input) do begin
    read(c);
    if inlen < maxlen then begin
      inlen := inlen + 1;
      inbuf[inlen] := c
    end
  end;
  readln
end;

begin
  initialise;
1:
  if eof(input) then goto 99;
  readline;
  commands := commands + 1;
  command;
  goto 1;
9:
  { after an error }
  running := false;
  nfor := 0;
  ngosub := 0;
  nwhile := 0;
  if direct <> nil then begin
    freetokens(direct^.toks);
    dispose(direct);
    direct := nil
  end;
  goto 1;
99:
  if col > 0 then newline;
  clearprogram;
  clearvars;
  collect;
  writeln('BYE after ', commands:1, ' lines: ', nstrings:1, ' strings and ', ntokens:1, ' tokens left')
end.
