program stackc(input, output);
{ A compiler for PL/S, a small language of the Pascal family, to the code of
  a stack machine, and the machine that runs that code.

  The input holds one or more units. A unit is a PL/S program, ending with
  its final period, then the lines of data the program reads, then a line
  that begins with '$'. For each unit the compiler writes the source
  listing to a temporary file, and the code to a temporary file of
  instructions; the listing is shown when the program has errors, else
  the code is read back from its file and run. A comment that begins with
  $l asks for the code to be listed first.

  PL/S: constants, variables of the types integer, real, boolean and char,
  one-dimensional arrays of them, procedures and functions with value
  parameters nested to any depth, recursion; assignment, if, while,
  repeat, for (to and downto), compound statements, read, write and
  writeln with field widths. }

label 1, 2, 99;

const
  al = 10;          { characters of a name that count }
  maxline = 132;    { characters of a source line; longer ones are cut }
  levmax = 7;       { nesting of routines in PL/S }
  parmax = 8;       { parameters of a routine }
  amax = 16777215;  { the largest address or constant of an instruction }
  cxmax = 1999;     { the last place of the code }
  stacksize = 3000; { cells of the machine's store }
  rpmax = 60;       { real constants of one program }
  spmax = 1500;     { characters of the strings of one program }
  errmax = 10;      { errors of one program before the rest is skipped }
  nkw = 30;         { word symbols }
  stepmax = 2000000; { instructions one run may execute }
  maxlines = 4095;  { lines of a program that runtime errors can name }

type
  alfa = packed array [1..al] of char;
  linebuf = packed array [1..maxline] of char;
  symbol = (nul, ident, intcon, realcon, charcon, strcon,
    plus, minus, times, slash, eql, neq, lss, leq, gtr, geq,
    lparen, rparen, lbrack, rbrack, comma, semicolon, colon, period,
    dotdot, becomes,
    andsym, arraysym, beginsym, constsym, divsym, dosym, downtosym,
    elsesym, endsym, forsym, functionsym, ifsym, modsym, notsym, ofsym,
    orsym, proceduresym, programsym, readsym, repeatsym, thensym, tosym,
    untilsym, varsym, whilesym, writesym, writelnsym);
  symset = set of symbol;
  types = (notyp, ints, reals, bools, chars);
  typeset = set of types;
  objkind = (konst, vari, proc, func, typ, stdf);
  stdfun = (fabs, fsqr, fodd, ford, fchr, ftrunc, fround, fsqrt);
  levrange = 0..levmax;
  small = 0..15;
  address = -amax..amax;
  oper = (oneg, oadd, osub, omul, odvi, omdi, oodd,
    oeql, oneq, olss, ogeq, ogtr, oleq,
    orneg, oradd, orsub, ormul, ordvd,
    oreql, orneq, orlss, orgeq, orgtr, orleq,
    oflt, oflt2, otrunc, oround, oabs, orabs, osqr, orsqr, osqrt,
    onot, oand, oor, ochr);
  { PL/S holds booleans and characters as integers, 0 and 1 and the
    character's ordinal; only constants of the symbol table keep their own
    type. }
  opcode = (lit, lrl, opr, lod, sto, lda, ldi, sti, chk, idx, mst, cal,
    ret, ins, jmp, jpc, wri, wrr, wrc, wrb, wrs, wln, rdi, rdr, rdc, hlt);
  instr = packed record
    l: small;
    case f: opcode of
      opr: (o: oper);
      lit, lrl, lod, sto, lda, ldi, sti, chk, idx, mst, cal, ret, ins,
      jmp, jpc, wri, wrr, wrc, wrb, wrs, wln, rdi, rdr, rdc, hlt: (a: address)
  end;
  { A cell of the machine's store holds a value of any type of PL/S, or an
    address: the code knows which. }
  view = (asint, asreal, asbool, aschar, asaddr);
  cell = record
    case view of
      asint: (i: integer);
      asreal: (r: real);
      asbool: (b: boolean);
      aschar: (c: char);
      asaddr: (ad: address)
  end;
  objptr = ^obj;
  obj = record
    name: alfa;
    link: objptr;         { the next older name of the same scope }
    tp: types;            { of a constant, a variable, an array's elements, a function }
    case kind: objkind of
      konst: (val: cell);
      vari: (vlev: levrange; vadr: address; isarray: boolean; lowb, highb: integer);
      proc, func: (plev: levrange; entry: integer; npar: 0..parmax;
                   ptp: array [1..parmax] of types);
      typ: ();
      stdf: (fn: stdfun)
  end;
  codefile = file of instr;
  linenum = 0..maxlines;
  profile = array [opcode] of integer;

var
  ch: char;              { the last character read }
  sym: symbol;           { the last symbol read }
  id: alfa;              { the last identifier read }
  inum: integer;         { the last integer or character constant read }
  rnum: real;            { the last real constant read }
  sbuf: linebuf;         { the last string constant read }
  slen: integer;
  cc, ll: integer;       { column of ch, length of the current line }
  line: linebuf;
  lineno: integer;
  symcol: integer;       { column where the last symbol began }
  cx: integer;           { the next place of the code }
  code: array [0..cxmax] of instr;
  srcline: packed array [0..cxmax] of linenum;   { the line each instruction comes from }
  target: packed array [0..cxmax] of boolean;     { jumped to }
  rpool: array [1..rpmax] of real;
  rx: integer;
  spool: packed array [1..spmax] of char;
  sx: integer;
  word: array [1..nkw] of alfa;
  wsym: array [1..nkw] of symbol;
  ssym: array [char] of symbol;
  letters, digits, letgits: set of char;
  declbegsys, statbegsys, facbegsys: symset;
  scope: array [0..levmax] of objptr;
  errors: integer;
  listcode: boolean;
  lst: text;             { the source listing of the unit being compiled }
  cfile: codefile;       { the code of the unit being compiled }
  units, failed, ran: integer;
  progname: alfa;
  datadone: boolean;     { the unit's line '$' has been read }
  mnemonic: array [opcode] of packed array [1..3] of char;
  opname: array [oper] of packed array [1..5] of char;
  typename: array [types] of packed array [1..7] of char;
  nobjects: integer;     { objects of the symbol table in use }

{ ---------------------------------------------------------------- names }

procedure setname(var a: alfa; var s: packed array [lo..hi: integer] of char);
var k: integer;
begin
  for k := 1 to al do
    if k <= hi - lo + 1 then a[k] := s[lo + k - 1] else a[k] := ' '
end;

procedure writename(var f: text; a: alfa);
var k, n: integer;
begin
  n := al;
  while (n > 1) and (a[n] = ' ') do n := n - 1;
  for k := 1 to n do write(f, a[k])
end;

{ ---------------------------------------------------------------- errors }

procedure error(n: integer);

  procedure say(m: packed array [lo..hi: integer] of char);
  var k: integer;
  begin
    write(lst, ' ****');
    for k := 1 to symcol - 1 do write(lst, ' ');
    write(lst, '^', n:1, ' ');
    for k := lo to hi do write(lst, m[k]);
    writeln(lst)
  end;

begin
  errors := errors + 1;
  case n of
    1: say('"=" expected');
    2: say('a number expected');
    3: say('an identifier expected');
    4: say('";" expected');
    5: say('"." expected');
    6: say('unknown identifier');
    7: say('name declared twice in this scope');
    8: say('a statement cannot begin with this symbol');
    9: say('":=" expected');
    10: say('")" expected');
    11: say('"then" expected');
    12: say('"do" expected');
    13: say('"end" expected');
    14: say('"until" expected');
    15: say('an expression cannot begin with this symbol');
    16: say('types do not match');
    17: say('boolean expression expected');
    18: say('not a variable');
    19: say('number of parameters wrong');
    20: say('"]" expected');
    21: say('not an array');
    22: say('"to" or "downto" expected');
    23: say('":" expected');
    24: say('a type expected');
    25: say('"of" expected');
    26: say('"[" expected');
    27: say('integer expression expected');
    28: say('symbol not allowed here');
    29: say('too much code, or nesting too deep');
    30: say('constant too large');
    31: say('"(" expected');
    32: say('string too long');
    33: say('"program" expected');
    34: say('bounds in the wrong order')
  end;
  if errors >= errmax then begin
    writeln(lst, ' **** too many errors: the rest of the program is skipped');
    goto 2
  end
end;

{ ---------------------------------------------------------------- the scanner }

procedure getch;
begin
  if cc = ll then begin
    if eof(input) then begin
      writeln(lst, ' **** the input ends inside the program');
      errors := errors + 1;
      datadone := true;
      goto 2
    end;
    lineno := lineno + 1;
    ll := 0;
    cc := 0;
    write(lst, lineno:4, '  ');
    while not eoln(input) do begin
      if ll < maxline - 1 then begin
        ll := ll + 1;
        read(line[ll]);
        write(lst, line[ll])
      end else
        get(input)
    end;
    readln(input);
    writeln(lst);
    ll := ll + 1;
    line[ll] := ' '
  end;
  cc := cc + 1;
  ch := line[cc]
end;

function lower(c: char): char;
begin
  if c in ['A'..'Z'] then lower := chr(ord(c) - ord('A') + ord('a'))
  else lower := c
end;

procedure getsym;
var i, j, k: integer;
  done: boolean;

  procedure comment;
  var closed: boolean;
  begin
    getch;
    if ch = '$' then begin
      getch;
      if lower(ch) = 'l' then listcode := true
    end;
    closed := false;
    repeat
      if ch = '}' then closed := true else getch
    until closed;
    getch
  end;

  procedure number;
  var scale, e, d: integer;
    esign: boolean;
    toobig: boolean;
  begin
    sym := intcon;
    inum := 0;
    rnum := 0;
    toobig := false;
    repeat
      d := ord(ch) - ord('0');
      if inum <= (amax - d) div 10 then inum := 10 * inum + d else toobig := true;
      rnum := 10 * rnum + d;
      getch
    until not (ch in digits);
    scale := 0;
    if (ch = '.') and (line[cc + 1] in digits) then begin
      sym := realcon;
      getch;
      repeat
        rnum := 10 * rnum + (ord(ch) - ord('0'));
        scale := scale - 1;
        getch
      until not (ch in digits)
    end;
    if lower(ch) = 'e' then begin
      sym := realcon;
      getch;
      esign := false;
      if ch = '-' then begin esign := true; getch end
      else if ch = '+' then getch;
      e := 0;
      if not (ch in digits) then error(2)
      else
        repeat
          if e < 300 then e := 10 * e + (ord(ch) - ord('0'));
          getch
        until not (ch in digits);
      if esign then scale := scale - e else scale := scale + e
    end;
    if sym = realcon then begin
      while scale > 0 do begin rnum := rnum * 10; scale := scale - 1 end;
      while scale < 0 do begin rnum := rnum / 10; scale := scale + 1 end
    end else if toobig then begin
      error(30);
      inum := 0
    end
  end;

  procedure quoted;
  var closed: boolean;
  begin
    slen := 0;
    closed := false;
    repeat
      getch;
      if cc = ll then begin
        closed := true;   { the line ends: the string is taken as closed }
        error(32)
      end else if ch = '''' then begin
        getch;
        if ch = '''' then begin
          slen := slen + 1;
          sbuf[slen] := ch
        end else
          closed := true
      end else begin
        slen := slen + 1;
        sbuf[slen] := ch
      end
    until closed;
    if slen = 1 then begin
      sym := charcon;
      inum := ord(sbuf[1])
    end else
      sym := strcon
  end;

begin { getsym }
  done := false;
  repeat
    while ch = ' ' do getch;
    if ch = '{' then comment else done := true
  until done;
  symcol := cc;
  if ch in letters then begin
    k := 0;
    id := '          ';
    repeat
      if k < al then begin
        k := k + 1;
        id[k] := lower(ch)
      end;
      getch
    until not (ch in letgits);
    i := 1;
    j := nkw;
    repeat
      k := (i + j) div 2;
      if id <= word[k] then j := k - 1;
      if id >= word[k] then i := k + 1
    until i > j;
    if i - 1 > j then sym := wsym[k] else sym := ident
  end else if ch in digits then
    number
  else if ch = ':' then begin
    getch;
    if ch = '=' then begin sym := becomes; getch end else sym := colon
  end else if ch = '<' then begin
    getch;
    if ch = '=' then begin sym := leq; getch end
    else if ch = '>' then begin sym := neq; getch end
    else sym := lss
  end else if ch = '>' then begin
    getch;
    if ch = '=' then begin sym := geq; getch end else sym := gtr
  end else if ch = '.' then begin
    if line[cc + 1] = '.' then begin
      sym := dotdot;
      getch;
      getch
    end else
      sym := period   { the last symbol of a program: nothing more is read }
  end else if ch = '''' then
    quoted
  else begin
    sym := ssym[ch];
    getch
  end
end;

procedure test(s1, s2: symset; n: integer);
begin
  if not (sym in s1) then begin
    error(n);
    s1 := s1 + s2;
    while not (sym in s1) do getsym
  end
end;

{ ---------------------------------------------------------------- the code }

procedure gen(x: opcode; y: integer; z: integer);
begin
  if cx > cxmax then begin
    error(29);
    cx := 0
  end;
  with code[cx] do begin
    f := x;
    l := y;
    a := z
  end;
  if lineno > maxlines then srcline[cx] := maxlines else srcline[cx] := lineno;
  cx := cx + 1
end;

procedure genop(op: oper);
begin
  if cx > cxmax then begin
    error(29);
    cx := 0
  end;
  with code[cx] do begin
    f := opr;
    l := 0;
    o := op
  end;
  if lineno > maxlines then srcline[cx] := maxlines else srcline[cx] := lineno;
  cx := cx + 1
end;

{ Folding of constants: when the last two instructions push integer
  constants, the operation is done at once. }
function foldable: boolean;
begin
  foldable := false;
  if cx >= 2 then
    if (code[cx - 1].f = lit) and (code[cx - 2].f = lit) then
      foldable := true
end;

procedure fold(function op(x, y: integer): integer; fallback: oper);
var x, y, r: integer;
begin
  if foldable then begin
    x := code[cx - 2].a;
    y := code[cx - 1].a;
    r := op(x, y);
    if abs(r) <= amax then begin
      cx := cx - 1;
      code[cx - 1].a := r
    end else
      genop(fallback)
  end else
    genop(fallback)
end;

function plusop(x, y: integer): integer; begin plusop := x + y end;
function minusop(x, y: integer): integer; begin minusop := x - y end;
function timesop(x, y: integer): integer;
begin
  if (abs(x) <= 4096) and (abs(y) <= 4096) then timesop := x * y
  else timesop := amax + 1   { not folded }
end;

{ ---------------------------------------------------------------- the symbol table }

procedure enter(n: alfa; k: objkind; t: types; lev: integer; var p: objptr);
var q: objptr;
begin
  q := scope[lev];
  while q <> nil do begin
    if q^.name = n then begin
      error(7);
      q := nil
    end else
      q := q^.link
  end;
  case k of
    konst: new(p, konst);
    vari: new(p, vari);
    proc: new(p, proc);
    func: new(p, func);
    typ: new(p, typ);
    stdf: new(p, stdf)
  end;
  p^.kind := k;
  p^.name := n;
  p^.tp := t;
  p^.link := scope[lev];
  scope[lev] := p;
  nobjects := nobjects + 1
end;

function lookup(n: alfa; lev: integer): objptr;
var p: objptr;
  found: boolean;
begin
  found := false;
  p := nil;
  while (lev >= 0) and not found do begin
    p := scope[lev];
    while (p <> nil) and not found do
      if p^.name = n then found := true else p := p^.link;
    lev := lev - 1
  end;
  lookup := p
end;

procedure forscope(lev: integer; procedure visit(p: objptr));
var p, q: objptr;
begin
  p := scope[lev];
  while p <> nil do begin
    q := p^.link;   { visit may dispose of p }
    visit(p);
    p := q
  end
end;

procedure release(p: objptr);
begin
  nobjects := nobjects - 1;
  case p^.kind of
    konst: dispose(p, konst);
    vari: dispose(p, vari);
    proc: dispose(p, proc);
    func: dispose(p, func);
    typ: dispose(p, typ);
    stdf: dispose(p, stdf)
  end
end;

procedure stdnames;
var p: objptr; k: levrange;

  procedure stdfunc(s: packed array [lo..hi: integer] of char; t: types; which: stdfun);
  var n: alfa;
  begin
    setname(n, s);
    enter(n, stdf, t, 0, p);
    p^.fn := which
  end;

  procedure stdtype(s: packed array [lo..hi: integer] of char; t: types);
  var n: alfa;
  begin
    setname(n, s);
    enter(n, typ, t, 0, p)
  end;

  procedure stdconst(s: packed array [lo..hi: integer] of char; b: boolean);
  var n: alfa;
  begin
    setname(n, s);
    enter(n, konst, bools, 0, p);
    p^.val.b := b
  end;

begin
  for k := 0 to levmax do scope[k] := nil;
  stdtype('integer', ints);
  stdtype('real', reals);
  stdtype('boolean', bools);
  stdtype('char', chars);
  stdconst('false', false);
  stdconst('true', true);
  stdfunc('abs', notyp, fabs);
  stdfunc('sqr', notyp, fsqr);
  stdfunc('odd', bools, fodd);
  stdfunc('ord', ints, ford);
  stdfunc('chr', chars, fchr);
  stdfunc('trunc', ints, ftrunc);
  stdfunc('round', ints, fround);
  stdfunc('sqrt', reals, fsqrt)
end;

{ ---------------------------------------------------------------- the parser }

procedure block(lev: integer; owner: objptr; fsys: symset);
var dx: integer;      { the next free cell of the frame }
  cx0: integer;       { the jump over the routines declared here }
  cxins: integer;     { the instruction that makes room for the frame }
  p: objptr;

  procedure expression(fsys: symset; var t: types); forward;

  procedure newcell(var adr: integer);
  begin
    adr := dx;
    dx := dx + 1
  end;

  procedure constdecl;
  var n: alfa;
    neg: boolean;
    q: objptr;
  begin
    if sym = ident then begin
      n := id;
      getsym;
      if sym = eql then getsym else error(1);
      neg := false;
      if sym = minus then begin neg := true; getsym end
      else if sym = plus then getsym;
      if sym = intcon then begin
        enter(n, konst, ints, lev, p);
        if neg then p^.val.i := -inum else p^.val.i := inum;
        getsym
      end else if sym = realcon then begin
        enter(n, konst, reals, lev, p);
        if neg then p^.val.r := -rnum else p^.val.r := rnum;
        getsym
      end else if sym = charcon then begin
        enter(n, konst, chars, lev, p);
        p^.val.c := chr(inum);
        getsym
      end else if sym = ident then begin
        q := lookup(id, lev);
        if q = nil then error(6)
        else if q^.kind <> konst then error(2)
        else begin
          enter(n, konst, q^.tp, lev, p);
          p^.val := q^.val;
          if neg then
            if q^.tp = ints then p^.val.i := -p^.val.i
            else if q^.tp = reals then p^.val.r := -p^.val.r
            else error(16)
        end;
        getsym
      end else
        error(2)
    end else
      error(3)
  end;

  procedure simpletype(var t: types);
  var q: objptr;
  begin
    t := notyp;
    if sym = ident then begin
      q := lookup(id, lev);
      if q = nil then error(6)
      else if q^.kind <> typ then error(24)
      else t := q^.tp;
      getsym
    end else
      error(24)
  end;

  procedure bound(var v: integer);
  var neg: boolean;
    q: objptr;
  begin
    neg := false;
    v := 0;
    if sym = minus then begin neg := true; getsym end;
    if sym = intcon then begin
      v := inum;
      getsym
    end else if sym = ident then begin
      q := lookup(id, lev);
      if q = nil then error(6)
      else if (q^.kind <> konst) or (q^.tp <> ints) then error(27)
      else v := q^.val.i;
      getsym
    end else
      error(2);
    if neg then v := -v
  end;

  procedure vardecl;
  const maxnames = 20;
  var names: array [1..maxnames] of alfa;
    n, k, lo, hi: integer;
    t: types;
    arr: boolean;
  begin
    n := 0;
    repeat
      if n > 0 then getsym;   { the comma }
      if sym = ident then begin
        if n < maxnames then n := n + 1;
        names[n] := id;
        getsym
      end else
        error(3)
    until sym <> comma;
    if sym = colon then getsym else error(23);
    arr := false;
    lo := 0;
    hi := 0;
    if sym = arraysym then begin
      arr := true;
      getsym;
      if sym = lbrack then getsym else error(26);
      bound(lo);
      if sym = dotdot then getsym else error(28);
      bound(hi);
      if hi < lo then begin error(34); hi := lo end;
      if sym = rbrack then getsym else error(20);
      if sym = ofsym then getsym else error(25)
    end;
    simpletype(t);
    for k := 1 to n do begin
      enter(names[k], vari, t, lev, p);
      with p^ do begin
        vlev := lev;
        isarray := arr;
        lowb := lo;
        highb := hi;
        vadr := dx;
        if arr then dx := dx + (hi - lo + 1) else dx := dx + 1
      end
    end
  end;

  procedure routine(isfunc: boolean);
  var r, q: objptr;
    n: alfa;
    names: array [1..parmax] of alfa;
    np, first, k: integer;
    t: types;
    sx0, rx0: integer;
  begin
    getsym;
    if sym = ident then begin
      n := id;
      getsym
    end else begin
      error(3);
      n := '?         '
    end;
    if isfunc then enter(n, func, notyp, lev, r) else enter(n, proc, notyp, lev, r);
    r^.plev := lev;
    r^.entry := 0;
    np := 0;
    if sym = lparen then begin
      repeat
        getsym;
        first := np + 1;
        while sym = ident do begin
          if np < parmax then np := np + 1 else error(19);
          names[np] := id;
          getsym;
          if sym = comma then getsym
        end;
        if sym = colon then getsym else error(23);
        simpletype(t);
        for k := first to np do r^.ptp[k] := t
      until sym <> semicolon;
      if sym = rparen then getsym else error(10)
    end;
    r^.npar := np;
    if isfunc then begin
      if sym = colon then getsym else error(23);
      simpletype(r^.tp)
    end;
    if sym = semicolon then getsym else error(4);
    if lev + 1 > levmax then error(29)
    else begin
      scope[lev + 1] := nil;
      for k := 1 to np do begin
        enter(names[k], vari, r^.ptp[k], lev + 1, q);
        q^.vlev := lev + 1;
        q^.vadr := 2 + k;
        q^.isarray := false;
        q^.lowb := 0;
        q^.highb := 0
      end;
      sx0 := sx;
      rx0 := rx;
      block(lev + 1, r, fsys + [semicolon]);
      if sx < sx0 then sx := sx0;
      if rx < rx0 then rx := rx0
    end;
    if sym = semicolon then begin
      getsym;
      test(statbegsys + declbegsys + [beginsym], fsys, 8)
    end else
      error(4)
  end;

  { The code to load the address of a variable or an array's element. }
  procedure address(v: objptr; fsys: symset);
  var t: types;
  begin
    gen(lda, lev - v^.vlev, v^.vadr);
    if v^.isarray then begin
      if sym = lbrack then begin
        getsym;
        expression(fsys + [rbrack], t);
        if t <> ints then error(27);
        gen(chk, 0, v^.highb);
        gen(idx, 0, v^.lowb);
        if sym = rbrack then getsym else error(20)
      end else
        error(26)
    end
  end;

  procedure convert(var t: types; want: types);
  begin
    if (t = ints) and (want = reals) then begin
      genop(oflt);
      t := reals
    end
  end;

  procedure callroutine(r: objptr; fsys: symset);
  var k: integer;
    t: types;
  begin
    if r^.kind = func then gen(ins, 0, 1);
    gen(mst, lev - r^.plev, 0);
    k := 0;
    if sym = lparen then begin
      repeat
        getsym;
        k := k + 1;
        expression(fsys + [comma, rparen], t);
        if k <= r^.npar then begin
          convert(t, r^.ptp[k]);
          if t <> r^.ptp[k] then error(16)
        end
      until sym <> comma;
      if sym = rparen then getsym else error(10)
    end;
    if k <> r^.npar then error(19);
    gen(cal, r^.npar, r^.entry)
  end;

  procedure expression;
  var t1: types;
    rel: symbol;

    procedure simpleexpression(fsys: symset; var t: types);
    var addop: symbol;
      t1: types;

      procedure term(fsys: symset; var t: types);
      var mulop: symbol;
        t1: types;

        procedure factor(fsys: symset; var t: types);
        var q: objptr;

          procedure standard(q: objptr);
          var t1: types;
          begin
            getsym;
            if sym = lparen then getsym else error(31);
            expression(fsys + [rparen], t1);
            t := q^.tp;
            case q^.fn of
              fabs, fsqr:
                begin
                  t := t1;
                  if t1 = ints then
                    if q^.fn = fabs then genop(oabs) else genop(osqr)
                  else if t1 = reals then
                    if q^.fn = fabs then genop(orabs) else genop(orsqr)
                  else
                    error(16)
                end;
              fodd: if t1 = ints then genop(oodd) else error(27);
              ford: if not (t1 in [ints, chars, bools]) then error(16);
              fchr: if t1 = ints then genop(ochr) else error(27);
              ftrunc, fround:
                begin
                  if t1 = ints then convert(t1, reals);
                  if t1 <> reals then error(16);
                  if q^.fn = ftrunc then genop(otrunc) else genop(oround)
                end;
              fsqrt:
                begin
                  convert(t1, reals);
                  if t1 <> reals then error(16);
                  genop(osqrt)
                end
            end;
            if sym = rparen then getsym else error(10)
          end;

          procedure realconst(x: real);
          begin
            if rx < rpmax then rx := rx + 1 else error(29);
            rpool[rx] := x;
            gen(lrl, 0, rx)
          end;

        begin { factor }
          t := notyp;
          test(facbegsys, fsys, 15);
          if sym in facbegsys then begin
            case sym of
              ident:
                begin
                  q := lookup(id, lev);
                  if q = nil then begin
                    error(6);
                    getsym
                  end else
                    case q^.kind of
                      konst:
                        begin
                          t := q^.tp;
                          case t of
                            ints: gen(lit, 0, q^.val.i);
                            reals: realconst(q^.val.r);
                            bools: gen(lit, 0, ord(q^.val.b));
                            chars: gen(lit, 0, ord(q^.val.c));
                            notyp: ;
                          end;
                          getsym
                        end;
                      vari:
                        begin
                          t := q^.tp;
                          getsym;
                          if q^.isarray then begin
                            address(q, fsys);
                            gen(ldi, 0, 0)
                          end else
                            gen(lod, lev - q^.vlev, q^.vadr)
                        end;
                      func:
                        begin
                          t := q^.tp;
                          getsym;
                          callroutine(q, fsys)
                        end;
                      stdf: standard(q);
                      proc, typ:
                        begin
                          error(18);
                          getsym
                        end
                    end
                end;
              intcon:
                begin
                  t := ints;
                  gen(lit, 0, inum);
                  getsym
                end;
              realcon:
                begin
                  t := reals;
                  realconst(rnum);
                  getsym
                end;
              charcon:
                begin
                  t := chars;
                  gen(lit, 0, inum);
                  getsym
                end;
              lparen:
                begin
                  getsym;
                  expression(fsys + [rparen], t);
                  if sym = rparen then getsym else error(10)
                end;
              notsym:
                begin
                  getsym;
                  factor(fsys, t);
                  if t <> bools then error(17);
                  genop(onot)
                end
            end;
            test(fsys, [lparen], 28)
          end
        end { factor };

      begin { term }
        factor(fsys + [times, slash, divsym, modsym, andsym], t);
        while sym in [times, slash, divsym, modsym, andsym] do begin
          mulop := sym;
          getsym;
          factor(fsys + [times, slash, divsym, modsym, andsym], t1);
          case mulop of
            times:
              if (t = ints) and (t1 = ints) then fold(timesop, omul)
              else if (t in [ints, reals]) and (t1 in [ints, reals]) then begin
                if t = ints then genop(oflt2);
                if t1 = ints then genop(oflt);
                t := reals;
                genop(ormul)
              end else
                error(16);
            slash:
              if (t in [ints, reals]) and (t1 in [ints, reals]) then begin
                if t = ints then genop(oflt2);
                if t1 = ints then genop(oflt);
                t := reals;
                genop(ordvd)
              end else
                error(16);
            divsym, modsym:
              if (t = ints) and (t1 = ints) then
                if mulop = divsym then genop(odvi) else genop(omdi)
              else
                error(27);
            andsym:
              if (t = bools) and (t1 = bools) then genop(oand) else error(17)
          end
        end
      end { term };

    begin { simpleexpression }
      if sym in [plus, minus] then begin
        addop := sym;
        getsym;
        term(fsys + [plus, minus, orsym], t);
        if addop = minus then
          if t = ints then begin
            if foldable or (code[cx - 1].f <> lit) then genop(oneg)
            else code[cx - 1].a := -code[cx - 1].a
          end else if t = reals then
            genop(orneg)
          else
            error(16)
      end else
        term(fsys + [plus, minus, orsym], t);
      while sym in [plus, minus, orsym] do begin
        addop := sym;
        getsym;
        term(fsys + [plus, minus, orsym], t1);
        if addop = orsym then begin
          if (t = bools) and (t1 = bools) then genop(oor) else error(17)
        end else if (t = ints) and (t1 = ints) then begin
          if addop = plus then fold(plusop, oadd) else fold(minusop, osub)
        end else if (t in [ints, reals]) and (t1 in [ints, reals]) then begin
          if t = ints then genop(oflt2);
          if t1 = ints then genop(oflt);
          t := reals;
          if addop = plus then genop(oradd) else genop(orsub)
        end else
          error(16)
      end
    end { simpleexpression };

  begin { expression }
    simpleexpression(fsys + [eql, neq, lss, leq, gtr, geq], t);
    if sym in [eql, neq, lss, leq, gtr, geq] then begin
      rel := sym;
      getsym;
      simpleexpression(fsys, t1);
      if (t in [ints, reals]) and (t1 in [ints, reals]) and (t <> t1) then begin
        if t = ints then genop(oflt2) else genop(oflt);
        t := reals
      end else if t <> t1 then
        error(16);
      if t = reals then
        case rel of
          eql: genop(oreql);
          neq: genop(orneq);
          lss: genop(orlss);
          geq: genop(orgeq);
          gtr: genop(orgtr);
          leq: genop(orleq)
        end
      else
        case rel of
          eql: genop(oeql);
          neq: genop(oneq);
          lss: genop(olss);
          geq: genop(ogeq);
          gtr: genop(ogtr);
          leq: genop(oleq)
        end;
      t := bools
    end
  end { expression };

  procedure statement(fsys: symset);
  var q: objptr;
    t, t1: types;
    cx1, cx2, tmp: integer;
    down: boolean;

    procedure writestatement(newline: boolean);
    var t: types;
      k: integer;
    begin
      if sym = lparen then begin
        repeat
          getsym;
          if sym = strcon then begin
            if sx + slen > spmax then error(32)
            else begin
              gen(lit, 0, slen);
              gen(wrs, 0, sx + 1);
              for k := 1 to slen do spool[sx + k] := sbuf[k];
              sx := sx + slen
            end;
            getsym
          end else begin
            expression(fsys + [comma, colon, rparen], t);
            if sym = colon then begin
              getsym;
              expression(fsys + [comma, colon, rparen], t1);
              if t1 <> ints then error(27)
            end else if t = reals then
              gen(lit, 0, 12)
            else
              gen(lit, 0, 1);
            if t = reals then
              if sym = colon then begin
                getsym;
                expression(fsys + [comma, rparen], t1);
                if t1 <> ints then error(27)
              end else
                gen(lit, 0, 4);
            case t of
              ints: gen(wri, 0, 0);
              reals: gen(wrr, 0, 0);
              bools: gen(wrb, 0, 0);
              chars: gen(wrc, 0, 0);
              notyp: ;
            end
          end
        until sym <> comma;
        if sym = rparen then getsym else error(10)
      end else if not newline then
        error(31);
      if newline then gen(wln, 0, 0)
    end;

    procedure readstatement;
    var q: objptr;
    begin
      if sym = lparen then begin
        repeat
          getsym;
          if sym = ident then begin
            q := lookup(id, lev);
            getsym;
            if q = nil then error(6)
            else if q^.kind <> vari then error(18)
            else begin
              address(q, fsys + [comma, rparen]);
              case q^.tp of
                ints: gen(rdi, 0, 0);
                reals: gen(rdr, 0, 0);
                chars: gen(rdc, 0, 0);
                bools, notyp: error(16)
              end
            end
          end else
            error(3)
        until sym <> comma;
        if sym = rparen then getsym else error(10)
      end else
        error(31)
    end;

  begin { statement }
    case sym of
      ident:
        begin
          q := lookup(id, lev);
          getsym;
          if q = nil then begin
            error(6);
            test(fsys, [], 28)
          end else if q^.kind = vari then begin
            address(q, fsys + [becomes]);
            if sym = becomes then getsym else error(9);
            expression(fsys, t);
            convert(t, q^.tp);
            if t <> q^.tp then error(16);
            gen(sti, 0, 0)
          end else if q^.kind = func then begin
            { the result of a function that encloses this statement }
            if owner = nil then error(18);
            if sym = becomes then getsym else error(9);
            expression(fsys, t);
            convert(t, q^.tp);
            if t <> q^.tp then error(16);
            gen(sto, lev - (q^.plev + 1), -1)
          end else if q^.kind = proc then
            callroutine(q, fsys)
          else
            error(18)
        end;
      beginsym:
        begin
          getsym;
          statement(fsys + [semicolon, endsym]);
          while sym in statbegsys + [semicolon] do begin
            if sym = semicolon then getsym else error(4);
            statement(fsys + [semicolon, endsym])
          end;
          if sym = endsym then getsym else error(13)
        end;
      ifsym:
        begin
          getsym;
          expression(fsys + [thensym, dosym], t);
          if t <> bools then error(17);
          if sym = thensym then getsym else error(11);
          cx1 := cx;
          gen(jpc, 0, 0);
          statement(fsys + [elsesym]);
          if sym = elsesym then begin
            getsym;
            cx2 := cx;
            gen(jmp, 0, 0);
            code[cx1].a := cx;
            statement(fsys);
            code[cx2].a := cx
          end else
            code[cx1].a := cx
        end;
      whilesym:
        begin
          cx1 := cx;
          getsym;
          expression(fsys + [dosym], t);
          if t <> bools then error(17);
          cx2 := cx;
          gen(jpc, 0, 0);
          if sym = dosym then getsym else error(12);
          statement(fsys);
          gen(jmp, 0, cx1);
          code[cx2].a := cx
        end;
      repeatsym:
        begin
          cx1 := cx;
          getsym;
          statement(fsys + [semicolon, untilsym]);
          while sym in statbegsys + [semicolon] do begin
            if sym = semicolon then getsym else error(4);
            statement(fsys + [semicolon, untilsym])
          end;
          if sym = untilsym then begin
            getsym;
            expression(fsys, t);
            if t <> bools then error(17);
            gen(jpc, 0, cx1)
          end else
            error(14)
        end;
      forsym:
        begin
          getsym;
          q := nil;
          if sym = ident then begin
            q := lookup(id, lev);
            if q = nil then error(6)
            else if (q^.kind <> vari) or q^.isarray then begin
              error(18);
              q := nil
            end else if q^.tp <> ints then
              error(27);
            getsym
          end else
            error(3);
          if sym = becomes then getsym else error(9);
          expression(fsys + [tosym, downtosym, dosym], t);
          if t <> ints then error(27);
          if q <> nil then gen(sto, lev - q^.vlev, q^.vadr);
          down := sym = downtosym;
          if sym in [tosym, downtosym] then getsym else error(22);
          expression(fsys + [dosym], t);
          if t <> ints then error(27);
          newcell(tmp);
          gen(sto, 0, tmp);
          cx1 := cx;
          if q <> nil then gen(lod, lev - q^.vlev, q^.vadr);
          gen(lod, 0, tmp);
          if down then genop(ogeq) else genop(oleq);
          cx2 := cx;
          gen(jpc, 0, 0);
          if sym = dosym then getsym else error(12);
          statement(fsys);
          if q <> nil then begin
            gen(lod, lev - q^.vlev, q^.vadr);
            gen(lit, 0, 1);
            if down then genop(osub) else genop(oadd);
            gen(sto, lev - q^.vlev, q^.vadr)
          end;
          gen(jmp, 0, cx1);
          code[cx2].a := cx
        end;
      writesym, writelnsym:
        begin
          down := sym = writelnsym;
          getsym;
          writestatement(down)
        end;
      readsym:
        begin
          getsym;
          readstatement
        end;
      nul, intcon, realcon, charcon, strcon, plus, minus, times, slash,
      eql, neq, lss, leq, gtr, geq, lparen, rparen, lbrack, rbrack, comma,
      semicolon, colon, period, dotdot, becomes, andsym, arraysym,
      constsym, divsym, dosym, downtosym, elsesym, endsym, functionsym,
      modsym, notsym, ofsym, orsym, proceduresym, programsym, untilsym,
      varsym, tosym, thensym:
        ;   { the empty statement }
    end;
    test(fsys, [], 28)
  end { statement };

begin { block }
  dx := 3;
  if owner <> nil then dx := 3 + owner^.npar;
  cx0 := cx;
  gen(jmp, 0, 0);
  { calls enter through the jump, which may still be compiled in this block }
  if owner <> nil then owner^.entry := cx0;
  repeat
    if sym = constsym then begin
      getsym;
      repeat
        constdecl;
        if sym = semicolon then getsym else error(4)
      until sym <> ident
    end;
    if sym = varsym then begin
      getsym;
      repeat
        vardecl;
        if sym = semicolon then getsym else error(4)
      until sym <> ident
    end;
    while sym in [proceduresym, functionsym] do
      routine(sym = functionsym);
    test(statbegsys + [beginsym], declbegsys, 8)
  until not (sym in declbegsys);
  code[cx0].a := cx;
  cxins := cx;
  gen(ins, 0, 0);   { the frame's cells: set below when all are known }
  if sym = beginsym then statement(fsys + [semicolon, endsym])
  else begin
    error(8);
    statement(fsys + [semicolon, endsym])
  end;
  { the cells of the frame beyond its links and parameters }
  if owner = nil then code[cxins].a := dx - 3
  else code[cxins].a := dx - 3 - owner^.npar;
  if owner = nil then gen(hlt, 0, 0) else gen(ret, 0, 0);
  forscope(lev, release);
  scope[lev] := nil;
  test(fsys, [], 8)
end { block };

{ ---------------------------------------------------------------- the machine }

procedure showinstr(var f: text; n: integer; var i: instr);
begin
  if target[n] then write(f, '*') else write(f, ' ');
  write(f, n:4, srcline[n]:4, '  ', mnemonic[i.f]);
  if i.f = opr then writeln(f, ' ':4, opname[i.o])
  else if i.f in [lit, lrl, jmp, jpc, cal, ins, chk, idx, wrs] then
    writeln(f, i.l:4, i.a:8)
  else if i.f in [lod, sto, lda, mst] then
    writeln(f, i.l:4, i.a:8)
  else
    writeln(f)
end;

procedure savecode;
var k: integer;
begin
  rewrite(cfile);
  for k := 0 to cx - 1 do begin
    cfile^ := code[k];
    put(cfile)
  end
end;

procedure clearprofile(var c: array [lo..hi: opcode] of integer);
var o: opcode;
begin
  for o := lo to hi do c[o] := 0
end;

{ The opcodes run most often, each with its count. }
procedure showprofile(var c: array [lo..hi: opcode] of integer; n: integer);
var o, best: opcode;
  k, total: integer;
  shown: packed array [opcode] of boolean;
begin
  total := 0;
  for o := lo to hi do begin
    shown[o] := false;
    total := total + c[o]
  end;
  write('   profile of ', total:1, ':');
  for k := 1 to n do begin
    best := lo;
    while shown[best] and (best < hi) do best := succ(best);
    for o := lo to hi do
      if not shown[o] and (c[o] > c[best]) then best := o;
    shown[best] := true;
    if c[best] > 0 then write(' ', mnemonic[best], ' ', c[best]:1)
  end;
  writeln
end;

procedure interpret;
const big = 2147483647;   { integers of PL/S lie in -big..big }
var prog: array [0..cxmax] of instr;
  counts: profile;
  ncode: integer;
  s: array [1..stacksize] of cell;
  p, b, t: integer;       { the next instruction, the frame, the top of the store }
  ir: instr;
  steps, high: integer;
  running, midline: boolean;

  procedure load;
  var k: integer;
  begin
    reset(cfile);
    ncode := 0;
    while not eof(cfile) do begin
      read(cfile, prog[ncode]);
      ncode := ncode + 1
    end;
    if listcode then begin
      writeln('   code:');
      for k := 0 to ncode - 1 do target[k] := false;
      for k := 0 to ncode - 1 do
        if prog[k].f in [jmp, jpc, cal] then
          if prog[k].a < ncode then target[prog[k].a] := true;
      reset(cfile);
      k := 0;
      while not eof(cfile) do begin
        showinstr(output, k, cfile^);
        k := k + 1;
        get(cfile)
      end
    end
  end;

  procedure fail(m: packed array [lo..hi: integer] of char);
  var k: integer;
  begin
    if midline then writeln;
    write('   **** run-time error at ', p - 1:1);
    if (p >= 1) and (p <= ncode) then write(' (line ', srcline[p - 1]:1, ')');
    write(': ');
    for k := lo to hi do write(m[k]);
    writeln;
    writeln('   -- ', steps:1, ' steps, ', high:1, ' cells');
    failed := failed + 1;
    goto 2
  end;

  function base(l: integer): integer;
  var b1: integer;
  begin
    b1 := b;
    while l > 0 do begin
      b1 := s[b1].ad;
      l := l - 1
    end;
    base := b1
  end;

  procedure push;
  begin
    t := t + 1;
    if t > stacksize then fail('the store overflows');
    if t > high then high := t
  end;

  procedure skipblanks;
  begin
    while not eof(input) and (eoln(input) or (input^ = ' ')) do get(input);
    if eof(input) then fail('no more data');
    if input^ = '$' then fail('no more data')
  end;

  procedure readint(var v: integer);
  var neg: boolean;
    d: integer;
  begin
    skipblanks;
    neg := false;
    if input^ in ['+', '-'] then begin
      neg := input^ = '-';
      get(input)
    end;
    if eoln(input) then fail('a number expected in the data');
    if not (input^ in digits) then fail('a number expected in the data');
    v := 0;
    while not eoln(input) and (input^ in digits) do begin
      d := ord(input^) - ord('0');
      if v > (big - d) div 10 then fail('number in the data too large');
      v := 10 * v + d;
      get(input)
    end;
    if neg then v := -v
  end;

  procedure execute;

    procedure arith;

      function ieq(x, y: integer): boolean; begin ieq := x = y end;
      function ine(x, y: integer): boolean; begin ine := x <> y end;
      function ilt(x, y: integer): boolean; begin ilt := x < y end;
      function ige(x, y: integer): boolean; begin ige := x >= y end;
      function igt(x, y: integer): boolean; begin igt := x > y end;
      function ile(x, y: integer): boolean; begin ile := x <= y end;
      function req(x, y: real): boolean; begin req := x = y end;
      function rne(x, y: real): boolean; begin rne := x <> y end;
      function rlt(x, y: real): boolean; begin rlt := x < y end;
      function rge(x, y: real): boolean; begin rge := x >= y end;
      function rgt(x, y: real): boolean; begin rgt := x > y end;
      function rle(x, y: real): boolean; begin rle := x <= y end;

      function iadd(x, y: integer): integer;
      begin
        if (y > 0) and (x > big - y) or (y < 0) and (x < -big - y) then
          fail('integer overflow');
        iadd := x + y
      end;

      function isub(x, y: integer): integer;
      begin
        isub := iadd(x, -y)
      end;

      function imul(x, y: integer): integer;
      begin
        if x <> 0 then
          if abs(y) > big div abs(x) then fail('integer overflow');
        imul := x * y
      end;

      function idvi(x, y: integer): integer;
      begin
        if y = 0 then fail('division by zero');
        idvi := x div y
      end;

      function imdi(x, y: integer): integer;
      begin
        if y <= 0 then fail('mod by a number not above zero');
        if x >= 0 then imdi := x mod y
        else imdi := (y - (-x) mod y) mod y
      end;

      function radd(x, y: real): real; begin radd := x + y end;
      function rsub(x, y: real): real; begin rsub := x - y end;
      function rmul(x, y: real): real; begin rmul := x * y end;

      function rdvd(x, y: real): real;
      begin
        if y = 0 then fail('division by zero');
        rdvd := x / y
      end;

      procedure intrel(function rel(x, y: integer): boolean);
      begin
        t := t - 1;
        s[t].i := ord(rel(s[t].i, s[t + 1].i))
      end;

      procedure realrel(function rel(x, y: real): boolean);
      begin
        t := t - 1;
        s[t].i := ord(rel(s[t].r, s[t + 1].r))
      end;

      procedure intop(function op(x, y: integer): integer);
      begin
        t := t - 1;
        s[t].i := op(s[t].i, s[t + 1].i)
      end;

      procedure realop(function op(x, y: real): real);
      begin
        t := t - 1;
        s[t].r := op(s[t].r, s[t + 1].r)
      end;

      function whole(r: real): integer;
      begin
        if abs(r) >= big then fail('real too large for an integer');
        whole := trunc(r)
      end;

    begin { arith }
      case ir.o of
        oneg: s[t].i := -s[t].i;
        oadd: intop(iadd);
        osub: intop(isub);
        omul: intop(imul);
        odvi: intop(idvi);
        omdi: intop(imdi);
        oodd: s[t].i := ord(odd(s[t].i));
        oeql: intrel(ieq);
        oneq: intrel(ine);
        olss: intrel(ilt);
        ogeq: intrel(ige);
        ogtr: intrel(igt);
        oleq: intrel(ile);
        orneg: s[t].r := -s[t].r;
        oradd: realop(radd);
        orsub: realop(rsub);
        ormul: realop(rmul);
        ordvd: realop(rdvd);
        oreql: realrel(req);
        orneq: realrel(rne);
        orlss: realrel(rlt);
        orgeq: realrel(rge);
        orgtr: realrel(rgt);
        orleq: realrel(rle);
        oflt: s[t].r := s[t].i;
        oflt2: s[t - 1].r := s[t - 1].i;
        otrunc: s[t].i := whole(s[t].r);
        oround:
          if s[t].r >= 0 then s[t].i := whole(s[t].r + 0.5)
          else s[t].i := -whole(0.5 - s[t].r);
        oabs: s[t].i := abs(s[t].i);
        orabs: s[t].r := abs(s[t].r);
        osqr: s[t].i := imul(s[t].i, s[t].i);
        orsqr: s[t].r := sqr(s[t].r);
        osqrt:
          begin
            if s[t].r < 0 then fail('square root of a negative number');
            s[t].r := sqrt(s[t].r)
          end;
        onot: s[t].i := 1 - s[t].i;
        oand:
          begin
            t := t - 1;
            s[t].i := ord((s[t].i = 1) and (s[t + 1].i = 1))
          end;
        oor:
          begin
            t := t - 1;
            s[t].i := ord((s[t].i = 1) or (s[t + 1].i = 1))
          end;
        ochr:
          if (s[t].i < 0) or (s[t].i > 255) then
            fail('chr of a number beyond 0..255')
      end
    end { arith };

    procedure writeitem;
    var w, d, k, n: integer;
    begin
      midline := true;
      case ir.f of
        wri, wrc, wrb:
          begin
            w := s[t].i;
            if (w < 1) or (w > maxline) then fail('field width out of range');
            t := t - 2;
            if ir.f = wri then write(s[t + 1].i:w)
            else if ir.f = wrc then write(chr(s[t + 1].i):w)
            else if s[t + 1].i = 1 then begin
              if w < 4 then w := 4;
              write('true':w)
            end else begin
              if w < 5 then w := 5;
              write('false':w)
            end
          end;
        wrr:
          begin
            d := s[t].i;
            w := s[t - 1].i;
            if (w < 1) or (w > maxline) or (d < 1) or (d > 20) then
              fail('field width out of range');
            t := t - 3;
            write(s[t + 1].r:w:d)
          end;
        wrs:
          begin
            n := s[t].i;
            t := t - 1;
            for k := ir.a to ir.a + n - 1 do write(spool[k])
          end;
        lit, lrl, opr, lod, sto, lda, ldi, sti, chk, idx, mst, cal,
        ret, ins, jmp, jpc, wln, rdi, rdr, rdc, hlt:
          ;
      end
    end;

  begin { execute }
    with ir do
      case f of
        lit: begin push; s[t].i := a end;
        lrl: begin push; s[t].r := rpool[a] end;
        opr: arith;
        lod: begin push; s[t] := s[base(l) + a] end;
        sto: begin s[base(l) + a] := s[t]; t := t - 1 end;
        lda: begin push; s[t].ad := base(l) + a end;
        ldi: s[t] := s[s[t].ad];
        sti: begin s[s[t - 1].ad] := s[t]; t := t - 2 end;
        chk: if s[t].i > a then fail('index out of range');
        idx:
          begin
            if s[t].i < a then fail('index out of range');
            t := t - 1;
            { the address of the array's first cell, as an integer }
            s[t].i := s[t].i + s[t + 1].i - a
          end;
        mst:
          begin
            push;
            s[t].ad := base(l);
            push;
            s[t].ad := b;
            push;
            s[t].ad := 0
          end;
        cal:
          begin
            b := t - l - 2;
            s[b + 2].ad := p;
            p := a
          end;
        ret:
          begin
            t := b - 1;
            p := s[b + 2].i;   { the return address as an integer }
            b := s[b + 1].ad
          end;
        ins:
          begin
            if t + a > stacksize then fail('the store overflows');
            t := t + a;
            if t > high then high := t
          end;
        jmp: p := a;
        jpc:
          begin
            if s[t].i = 0 then p := a;
            t := t - 1
          end;
        wri, wrr, wrc, wrb, wrs: writeitem;
        wln:
          begin
            writeln;
            midline := false
          end;
        rdi:
          begin
            readint(s[s[t].ad].i);
            t := t - 1
          end;
        rdr:
          begin
            skipblanks;
            read(s[s[t].ad].r);
            t := t - 1
          end;
        rdc:
          begin
            if eof(input) then fail('no more data');
            if eoln(input) then s[s[t].ad].i := ord(' ')
            else if input^ = '$' then fail('no more data')
            else s[s[t].ad].i := ord(input^);
            get(input);
            t := t - 1
          end;
        hlt: running := false
      end
  end { execute };

begin { interpret }
  load;
  writeln('   -- run');
  t := 3;
  b := 1;
  p := 0;
  s[1].ad := 0;
  s[2].ad := 0;
  s[3].ad := 0;
  steps := 0;
  high := t;
  running := true;
  midline := false;
  clearprofile(counts);
  repeat
    if (p < 0) or (p >= ncode) then fail('jump out of the code');
    ir := prog[p];
    p := p + 1;
    steps := steps + 1;
    if steps > stepmax then fail('too many steps');
    counts[ir.f] := counts[ir.f] + 1;
    execute
  until not running;
  if midline then writeln;
  writeln('   -- ', steps:1, ' steps, ', high:1, ' cells');
  if listcode then showprofile(counts, 5);
  ran := ran + 1
end { interpret };

{ ---------------------------------------------------------------- the driver }

procedure initialise;
var c: char;
  o: opcode;
  all: packed array [1..78] of char;
  work: array [1..78] of char;

  procedure kw(n: integer; s: packed array [lo..hi: integer] of char; y: symbol);
  begin
    setname(word[n], s);
    wsym[n] := y
  end;

begin
  kw(1, 'and', andsym);
  kw(2, 'array', arraysym);
  kw(3, 'begin', beginsym);
  kw(4, 'const', constsym);
  kw(5, 'div', divsym);
  kw(6, 'do', dosym);
  kw(7, 'downto', downtosym);
  kw(8, 'else', elsesym);
  kw(9, 'end', endsym);
  kw(10, 'for', forsym);
  kw(11, 'function', functionsym);
  kw(12, 'if', ifsym);
  kw(13, 'mod', modsym);
  kw(14, 'not', notsym);
  kw(15, 'of', ofsym);
  kw(16, 'or', orsym);
  kw(17, 'procedure', proceduresym);
  kw(18, 'program', programsym);
  kw(19, 'read', readsym);
  kw(20, 'repeat', repeatsym);
  kw(21, 'then', thensym);
  kw(22, 'to', tosym);
  kw(23, 'until', untilsym);
  kw(24, 'var', varsym);
  kw(25, 'while', whilesym);
  kw(26, 'write', writesym);
  kw(27, 'writeln', writelnsym);
  { words that sort after every other, so that the search needs no test of its ends }
  kw(28, '~~~~~~~~~1', nul);
  kw(29, '~~~~~~~~~2', nul);
  kw(30, '~~~~~~~~~3', nul);
  for c := chr(0) to chr(255) do ssym[c] := nul;
  ssym['+'] := plus;
  ssym['-'] := minus;
  ssym['*'] := times;
  ssym['/'] := slash;
  ssym['('] := lparen;
  ssym[')'] := rparen;
  ssym['['] := lbrack;
  ssym[']'] := rbrack;
  ssym['='] := eql;
  ssym[','] := comma;
  ssym[';'] := semicolon;
  letters := ['a'..'z', 'A'..'Z'];
  digits := ['0'..'9'];
  letgits := letters + digits;
  declbegsys := [constsym, varsym, proceduresym, functionsym];
  statbegsys := [beginsym, ifsym, whilesym, repeatsym, forsym, readsym, writesym, writelnsym, ident];
  facbegsys := [ident, intcon, realcon, charcon, lparen, notsym];
  { every symbol that begins a factor or a statement is known to the parser }
  if not (facbegsys * statbegsys <= [ident]) or (declbegsys * statbegsys <> []) then
    writeln('the symbol sets overlap');
  { the mnemonics, three letters each in the order of the opcodes }
  all := 'litlrloprlodstoldaldistichkidxmstcalretinsjmpjpcwriwrrwrcwrbwrswlnrdirdrrdchlt';
  unpack(all, work, 1);
  for o := lit to hlt do pack(work, 3 * ord(o) + 1, mnemonic[o]);
  opname[oneg] := 'neg  '; opname[oadd] := 'add  '; opname[osub] := 'sub  ';
  opname[omul] := 'mul  '; opname[odvi] := 'div  '; opname[omdi] := 'mod  ';
  opname[oodd] := 'odd  '; opname[oeql] := 'eql  '; opname[oneq] := 'neq  ';
  opname[olss] := 'lss  '; opname[ogeq] := 'geq  '; opname[ogtr] := 'gtr  ';
  opname[oleq] := 'leq  '; opname[orneg] := 'rneg '; opname[oradd] := 'radd ';
  opname[orsub] := 'rsub '; opname[ormul] := 'rmul '; opname[ordvd] := 'rdiv ';
  opname[oreql] := 'reql '; opname[orneq] := 'rneq '; opname[orlss] := 'rlss ';
  opname[orgeq] := 'rgeq '; opname[orgtr] := 'rgtr '; opname[orleq] := 'rleq ';
  opname[oflt] := 'flt  '; opname[oflt2] := 'flt2 '; opname[otrunc] := 'trunc';
  opname[oround] := 'round'; opname[oabs] := 'abs  '; opname[orabs] := 'rabs ';
  opname[osqr] := 'sqr  '; opname[orsqr] := 'rsqr '; opname[osqrt] := 'sqrt ';
  opname[onot] := 'not  '; opname[oand] := 'and  '; opname[oor] := 'or   ';
  opname[ochr] := 'chr  ';
  typename[notyp] := 'none   '; typename[ints] := 'integer';
  typename[reals] := 'real   '; typename[bools] := 'boolean';
  typename[chars] := 'char   ';
  nobjects := 0;
  stdnames;
  units := 0;
  failed := 0;
  ran := 0
end;

procedure compileunit;
begin
  cx := 0;
  rx := 0;
  sx := 0;
  errors := 0;
  lineno := 0;
  listcode := false;
  datadone := false;
  progname := '?         ';
  rewrite(lst);
  cc := 0;
  ll := 0;
  ch := ' ';
  getsym;
  if sym = programsym then begin
    getsym;
    if sym = ident then begin
      progname := id;
      getsym
    end else
      error(3);
    if sym = semicolon then getsym else error(4)
  end else
    error(33);
  write('== unit ', units:1, ': ');
  writename(output, progname);
  writeln;
  scope[1] := nil;
  block(1, nil, declbegsys + statbegsys + [period]);
  if sym <> period then error(5)
end;

procedure showlisting;
var c: char;
begin
  writeln('   ', errors:1, ' error(s):');
  reset(lst);
  while not eof(lst) do begin
    write('   ');
    while not eoln(lst) do begin
      read(lst, c);
      write(c)
    end;
    readln(lst);
    writeln
  end
end;

procedure finishunit;
var lev: integer;
begin
  for lev := levmax downto 1 do begin
    forscope(lev, release);
    scope[lev] := nil
  end;
  if not datadone then begin
    while not eof(input) and not datadone do begin
      if not eoln(input) then
        if input^ = '$' then datadone := true;
      readln(input)
    end
  end
end;

procedure skipblank;
begin
  while not eof(input) and eoln(input) do readln(input)
end;

begin
  initialise;
1:
  skipblank;
  if eof(input) then goto 99;
  units := units + 1;
  compileunit;
  if errors = 0 then begin
    writeln('   ', cx:1, ' instructions, ', rx:1, ' reals, ', sx:1, ' characters of strings');
    savecode;
    interpret
  end;
2:
  if errors > 0 then showlisting;
  finishunit;
  goto 1;
99:
  writeln('== ', units:1, ' units, ', ran:1, ' run, ', failed:1, ' stopped by an error, ',
    nobjects:1, ' names left')
end.
