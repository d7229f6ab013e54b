program lisp(input, output);

{ A small Lisp of the Scheme family.

  The input is a sequence of expressions; each is read, evaluated and its
  value printed.  Numbers are integers.  The special forms are quote, if,
  cond, define, lambda, let, set!, begin, and, or and while; the primitives
  are listed in initprims.  A ; begins a comment that runs to the end of
  its line.

  Cells are variant records on the heap, their tag saying what they hold.
  They come from a free list; when it is empty and the pool is at its
  limit the collector marks every cell reachable from the symbol table and
  from the stack of roots, and sweeps the rest back onto the free list,
  giving surplus cells back to the system with dispose.  Every value that
  the interpreter holds while it allocates is on the stack of roots.

  An error ends the evaluation of the expression with a message, by a
  jump back to the top level. }

label 99, 100;

const
  namelen = 16;       { characters of a symbol that count }
  hashsize = 509;     { places in the symbol table, a prime }
  maxcells = 30000;   { cells in the pool at most }
  keepfree = 6000;    { free cells a sweep keeps; the rest are disposed }
  rootmax = 60000;    { depth of the stack of roots }
  linewidth = 72;     { printed lines are broken at this column }
  maxdepth = 10000;   { nesting of evaluation before "too deep" }

type
  name = packed array [1..namelen] of char;
  symindex = 0..hashsize;
  kind = (kfree, knum, ksym, kcons, kprim, kclos);
  primop = (pcar, pcdr, pcons, patom, peq, pnull, ppair, pnumberp,
    psymbolp, pprocp, padd, psub, pmul, pquot, prem, plt, pgt, peqn,
    ple, pge, plist, plength, pprint, pnewline, pnot, preverse, papply,
    pgc, pcells, psetcar, psetcdr, pabs, pmin, pmax, pappend, perror);
  cellp = ^cell;
  cell = record
    mark: boolean;
    all: cellp;                 { the chain of every cell of the pool }
    case tag: kind of
      kfree: (nextfree: cellp);
      knum: (num: integer);
      ksym: (sym: symindex);
      kcons: (car, cdr: cellp);
      kprim: (prim: primop; minargs, maxargs: integer);
      kclos: (params, body, env: cellp)
  end;
  symentry = record
    used: boolean;
    text: name;
    len: integer;
    cell: cellp;                { the symbol's own cell }
    value: cellp;               { its global value, nil if unbound }
  end;
  chset = set of char;

var
  symtab: array [0..hashsize] of symentry;
  nsyms: integer;
  allcells, freelist: cellp;
  ncells, nfree, ncollections, ndisposed, nmarked: integer;
  roots: array [1..rootmax] of cellp;
  rsp, depth, deepest: integer;
  ch: char;
  atend, lineend: boolean;   { at the end of the input; ch ended a line }
  lineno, tokline, column: integer;
  delims, digits: chset;
  nilsym, tsym, quotesym, ifsym, condsym, definesym, lambdasym, letsym,
  setsym, beginsym, andsym, orsym, whilesym, elsesym: cellp;
  undef: cellp;               { the value of a symbol without one }
  errors, forms: integer;
  x, v: cellp;

{ ---------------------------------------------------------------- }
{ Errors                                                           }
{ ---------------------------------------------------------------- }

procedure newline;
begin
  writeln;
  column := 0
end;

procedure fatal(msg: name);
var k: integer;
begin
  if column > 0 then newline;
  write('*** out of ');
  k := 1;
  while (k <= namelen) and (msg[k] <> ' ') do
  begin
    write(msg[k]);
    k := k + 1
  end;
  writeln;
  goto 99
end;

procedure printname(s: symindex);
var k: integer;
begin
  with symtab[s] do
    for k := 1 to len do write(text[k]);
  column := column + symtab[s].len
end;

{ ---------------------------------------------------------------- }
{ The pool and the collector                                       }
{ ---------------------------------------------------------------- }

procedure push(p: cellp);
begin
  if rsp >= rootmax then fatal('roots           ');
  rsp := rsp + 1;
  roots[rsp] := p
end;

procedure pop(n: integer);
begin
  rsp := rsp - n
end;

{ Marks p and everything reachable from it: the car is followed by
  recursion, the cdr by the loop. }
procedure mark(p: cellp);
var done: boolean;
begin
  done := false;
  while (p <> nil) and not done do
    if p^.mark then done := true
    else
    begin
      p^.mark := true;
      nmarked := nmarked + 1;
      case p^.tag of
        kfree, knum, ksym, kprim: done := true;
        kcons:
          begin
            mark(p^.car);
            p := p^.cdr
          end;
        kclos:
          begin
            mark(p^.params);
            mark(p^.body);
            p := p^.env
          end
      end
    end
end;

procedure collect;
var p, next, keep: cellp;
  k: integer;
begin
  ncollections := ncollections + 1;
  nmarked := 0;
  for k := 0 to hashsize do
    with symtab[k] do
      if used then
      begin
        mark(cell);
        mark(value)
      end;
  for k := 1 to rsp do mark(roots[k]);
  { the sweep: a new chain of the cells kept }
  p := allcells;
  keep := nil;
  freelist := nil;
  nfree := 0;
  while p <> nil do
  begin
    next := p^.all;
    if p^.mark then
    begin
      p^.mark := false;
      p^.all := keep;
      keep := p
    end
    else if nfree < keepfree then
    begin
      p^.tag := kfree;
      p^.nextfree := freelist;
      freelist := p;
      nfree := nfree + 1;
      p^.all := keep;
      keep := p
    end
    else
    begin
      dispose(p);
      ncells := ncells - 1;
      ndisposed := ndisposed + 1
    end;
    p := next
  end;
  allcells := keep
end;

function alloc: cellp;
var p: cellp;
begin
  if (freelist = nil) and (ncells >= maxcells) then
  begin
    collect;
    if freelist = nil then fatal('cells           ')
  end;
  if freelist <> nil then
  begin
    p := freelist;
    freelist := p^.nextfree;
    nfree := nfree - 1
  end
  else
  begin
    new(p);
    ncells := ncells + 1;
    p^.all := allcells;
    allcells := p
  end;
  p^.mark := false;
  alloc := p
end;

function mknum(n: integer): cellp;
var p: cellp;
begin
  p := alloc;
  p^.tag := knum;
  p^.num := n;
  mknum := p
end;

{ a and b are rooted while the cell is found }
function cons(a, b: cellp): cellp;
var p: cellp;
begin
  push(a);
  push(b);
  p := alloc;
  p^.tag := kcons;
  p^.car := a;
  p^.cdr := b;
  pop(2);
  cons := p
end;

function mkclos(ps, b, e: cellp): cellp;
var p: cellp;
begin
  push(ps);
  push(b);
  push(e);
  p := alloc;
  p^.tag := kclos;
  p^.params := ps;
  p^.body := b;
  p^.env := e;
  pop(3);
  mkclos := p
end;

{ ---------------------------------------------------------------- }
{ Symbols                                                          }
{ ---------------------------------------------------------------- }

function hash(var s: name; len: integer): integer;
var k, h: integer;
begin
  h := 0;
  for k := 1 to len do h := (h * 31 + ord(s[k])) mod hashsize;
  hash := h
end;

{ The symbol of the name s, made when it is new. }
function intern(var s: name; len: integer): cellp;
var h, probes: integer;
  found: boolean;
  p: cellp;
begin
  h := hash(s, len);
  found := false;
  probes := 0;
  while symtab[h].used and not found do
    if (symtab[h].len = len) and (symtab[h].text = s) then found := true
    else
    begin
      h := (h + 1) mod (hashsize + 1);
      probes := probes + 1;
      if probes > hashsize then fatal('symbols         ')
    end;
  if not found then
  begin
    p := alloc;
    p^.tag := ksym;
    p^.sym := h;
    with symtab[h] do
    begin
      used := true;
      text := s;
      cell := p
    end;
    symtab[h].len := len;
    symtab[h].value := undef;
    nsyms := nsyms + 1
  end;
  intern := symtab[h].cell
end;

function symbol(s: name): cellp;
var len: integer;
begin
  len := namelen;
  while (len > 0) and (s[len] = ' ') do len := len - 1;
  symbol := intern(s, len)
end;

procedure defprim(s: name; op: primop; lo, hi: integer);
var p, sy: cellp;
begin
  sy := symbol(s);
  p := alloc;
  p^.tag := kprim;
  p^.prim := op;
  p^.minargs := lo;
  p^.maxargs := hi;
  symtab[sy^.sym].value := p
end;

procedure initprims;
begin
  defprim('car             ', pcar, 1, 1);
  defprim('cdr             ', pcdr, 1, 1);
  defprim('cons            ', pcons, 2, 2);
  defprim('atom?           ', patom, 1, 1);
  defprim('eq?             ', peq, 2, 2);
  defprim('null?           ', pnull, 1, 1);
  defprim('pair?           ', ppair, 1, 1);
  defprim('number?         ', pnumberp, 1, 1);
  defprim('symbol?         ', psymbolp, 1, 1);
  defprim('procedure?      ', pprocp, 1, 1);
  defprim('+               ', padd, 0, -1);
  defprim('-               ', psub, 1, -1);
  defprim('*               ', pmul, 0, -1);
  defprim('quotient        ', pquot, 2, 2);
  defprim('remainder       ', prem, 2, 2);
  defprim('<               ', plt, 2, 2);
  defprim('>               ', pgt, 2, 2);
  defprim('=               ', peqn, 2, 2);
  defprim('<=              ', ple, 2, 2);
  defprim('>=              ', pge, 2, 2);
  defprim('list            ', plist, 0, -1);
  defprim('length          ', plength, 1, 1);
  defprim('print           ', pprint, 1, 1);
  defprim('newline         ', pnewline, 0, 0);
  defprim('not             ', pnot, 1, 1);
  defprim('reverse         ', preverse, 1, 1);
  defprim('apply           ', papply, 2, 2);
  defprim('gc              ', pgc, 0, 0);
  defprim('cells           ', pcells, 0, 0);
  defprim('set-car!        ', psetcar, 2, 2);
  defprim('set-cdr!        ', psetcdr, 2, 2);
  defprim('abs             ', pabs, 1, 1);
  defprim('min             ', pmin, 1, -1);
  defprim('max             ', pmax, 1, -1);
  defprim('append          ', pappend, 0, -1);
  defprim('error           ', perror, 1, 1)
end;

{ ---------------------------------------------------------------- }
{ The printer                                                      }
{ ---------------------------------------------------------------- }

procedure room(n: integer);
begin
  if column + n > linewidth then
  begin
    writeln;
    write('    ');
    column := 4
  end
end;

function digitsof(n: integer): integer;
var d: integer;
begin
  d := 1;
  if n < 0 then
  begin
    d := 2;
    n := -n
  end;
  while n >= 10 do
  begin
    n := n div 10;
    d := d + 1
  end;
  digitsof := d
end;

procedure print(p: cellp);
var q: cellp;
  first: boolean;
begin
  if p = nil then
  begin
    room(2);
    write('()');
    column := column + 2
  end
  else
    case p^.tag of
      knum:
        begin
          room(digitsof(p^.num));
          write(p^.num: 1);
          column := column + digitsof(p^.num)
        end;
      ksym:
        begin
          room(symtab[p^.sym].len);
          printname(p^.sym)
        end;
      kprim:
        begin
          room(8);
          write('#<prim>');
          column := column + 7
        end;
      kclos:
        begin
          room(10);
          write('#<lambda>');
          column := column + 9
        end;
      kfree:
        begin
          write('#<free>');
          column := column + 7
        end;
      kcons:
        if (p^.car = quotesym) and (p^.cdr <> nil) then
          if (p^.cdr^.tag = kcons) and (p^.cdr^.cdr = nil) then
          begin
            room(1);
            write('''');
            column := column + 1;
            print(p^.cdr^.car)
          end
          else
          begin
            room(1);
            write('(');
            column := column + 1;
            print(p^.car);
            write(' . ');
            column := column + 3;
            print(p^.cdr);
            write(')');
            column := column + 1
          end
        else
        begin
          room(1);
          write('(');
          column := column + 1;
          q := p;
          first := true;
          while q <> nil do
            if q^.tag = kcons then
            begin
              if not first then
              begin
                write(' ');
                column := column + 1
              end;
              print(q^.car);
              first := false;
              q := q^.cdr
            end
            else
            begin
              write(' . ');
              column := column + 3;
              print(q);
              q := nil
            end;
          write(')');
          column := column + 1
        end
    end
end;

{ ---------------------------------------------------------------- }
{ The reader                                                       }
{ ---------------------------------------------------------------- }

{ The next character of the input in ch; a line end reads as a blank,
  the end of the input as a blank with atend set. }
procedure nextch;
begin
  lineend := false;
  if eof(input) then
  begin
    ch := ' ';
    atend := true
  end
  else if eoln(input) then
  begin
    readln;
    lineno := lineno + 1;
    lineend := true;
    ch := ' '
  end
  else
    read(ch)
end;

procedure skipblanks;
var incomment: boolean;
begin
  incomment := false;
  while not atend and ((ch = ' ') or (ch = ';') or incomment) do
  begin
    if ch = ';' then incomment := true;
    if incomment and eoln(input) then incomment := false;
    nextch
  end;
  tokline := lineno
end;

procedure readerror(msg: name);
var k, n: integer;
begin
  if column > 0 then newline;
  write('*** read error in line ', tokline: 1, ': ');
  n := namelen;
  while msg[n] = ' ' do n := n - 1;
  for k := 1 to n do write(msg[k]);
  writeln;
  errors := errors + 1;
  { the rest of the line is skipped }
  while not atend and not lineend do nextch;
  goto 100
end;

function readexpr: cellp; forward;

{ The elements of a list up to its closing parenthesis; the opening one
  is read.  The list so far is the top of the roots. }
function readlist: cellp;
var head, tail, x: cellp;
  slot: integer;
  done: boolean;
begin
  head := nil;
  tail := nil;
  push(nil);
  slot := rsp;
  done := false;
  repeat
    skipblanks;
    if atend then readerror('unclosed list   ');
    if ch = ')' then
    begin
      nextch;
      done := true
    end
    else if (ch = '.') and (head <> nil) then
    begin
      nextch;
      if not (ch in delims) then readerror('bad dot         ');
      x := readexpr;
      tail^.cdr := x;
      skipblanks;
      if ch <> ')' then readerror('bad dotted list ');
      nextch;
      done := true
    end
    else
    begin
      x := readexpr;
      x := cons(x, nil);
      if head = nil then
      begin
        head := x;
        roots[slot] := head
      end
      else
        tail^.cdr := x;
      tail := x
    end
  until done;
  pop(1);
  readlist := head
end;

function readatom: cellp;
var s: name;
  len, k, n: integer;
  neg, isnum: boolean;
begin
  len := 0;
  for k := 1 to namelen do s[k] := ' ';
  while not (ch in delims) and not atend do
  begin
    if len < namelen then
    begin
      len := len + 1;
      { symbols are read in lower case }
      if (ch >= 'A') and (ch <= 'Z') then
        s[len] := chr(ord(ch) - ord('A') + ord('a'))
      else
        s[len] := ch
    end;
    nextch
  end;
  { a number: digits, with a sign before them }
  isnum := len > 0;
  neg := false;
  k := 1;
  if (len > 1) and ((s[1] = '-') or (s[1] = '+')) then
  begin
    neg := s[1] = '-';
    k := 2
  end;
  n := 0;
  while isnum and (k <= len) do
  begin
    if s[k] in digits then n := n * 10 + (ord(s[k]) - ord('0'))
    else isnum := false;
    k := k + 1
  end;
  if isnum then
  begin
    if neg then n := -n;
    readatom := mknum(n)
  end
  else
    readatom := intern(s, len)
end;

function readexpr;
var x: cellp;
begin
  skipblanks;
  if atend then readerror('end of input    ');
  if ch = '(' then
  begin
    nextch;
    readexpr := readlist
  end
  else if ch = ')' then
  begin
    nextch;
    readerror('unexpected )    ')
  end
  else if ch = '''' then
  begin
    nextch;
    x := readexpr;
    x := cons(x, nil);
    readexpr := cons(quotesym, x)
  end
  else
    readexpr := readatom
end;

{ ---------------------------------------------------------------- }
{ The evaluator                                                    }
{ ---------------------------------------------------------------- }

procedure everror(msg: name; culprit: cellp);
var k, n: integer;
begin
  if column > 0 then newline;
  write('*** error: ');
  column := 11;
  n := namelen;
  while msg[n] = ' ' do n := n - 1;
  for k := 1 to n do write(msg[k]);
  column := column + n;
  if culprit <> nil then
  begin
    write(': ');
    column := column + 2;
    print(culprit)
  end;
  newline;
  errors := errors + 1;
  goto 100
end;

function truth(b: boolean): cellp;
begin
  if b then truth := tsym else truth := nil
end;

function num(p: cellp): integer;
begin
  if p = nil then everror('not a number    ', p);
  if p^.tag <> knum then everror('not a number    ', p);
  num := p^.num
end;

function listlength(p: cellp): integer;
var n: integer;
begin
  n := 0;
  while p <> nil do
  begin
    if p^.tag <> kcons then everror('not a list      ', p);
    n := n + 1;
    p := p^.cdr
  end;
  listlength := n
end;

function first(p: cellp): cellp;
begin
  if p = nil then everror('car of ()       ', nil);
  if p^.tag <> kcons then everror('car of an atom  ', p);
  first := p^.car
end;

function rest(p: cellp): cellp;
begin
  if p = nil then everror('cdr of ()       ', nil);
  if p^.tag <> kcons then everror('cdr of an atom  ', p);
  rest := p^.cdr
end;

function second(p: cellp): cellp;
begin
  second := first(rest(p))
end;

function third(p: cellp): cellp;
begin
  third := first(rest(rest(p)))
end;

{ The binding of the symbol s: a pair (s . value) of the environment, or
  nil when s is global. }
function lookup(s, env: cellp): cellp;
var frame, found: cellp;
begin
  found := nil;
  while (env <> nil) and (found = nil) do
  begin
    frame := env^.car;
    while (frame <> nil) and (found = nil) do
      if frame^.car^.car = s then found := frame^.car
      else frame := frame^.cdr;
    env := env^.cdr
  end;
  lookup := found
end;

function eval(e, env: cellp): cellp; forward;
function apply(f, args: cellp): cellp; forward;

{ The values of the list of expressions l, a new list. }
function evlis(l, env: cellp): cellp;
var head, tail, x: cellp;
  base, slot: integer;
begin
  base := rsp;
  push(l);
  push(env);
  push(nil);
  slot := rsp;
  head := nil;
  tail := nil;
  while l <> nil do
  begin
    if l^.tag <> kcons then everror('bad arguments   ', l);
    x := eval(l^.car, env);
    x := cons(x, nil);
    if head = nil then
    begin
      head := x;
      roots[slot] := x
    end
    else tail^.cdr := x;
    tail := x;
    l := l^.cdr
  end;
  rsp := base;
  evlis := head
end;

{ A frame binding the parameters ps to the values vs. }
function bind(ps, vs: cellp): cellp;
var frame, pair: cellp;
  base: integer;
begin
  base := rsp;
  push(ps);
  push(vs);
  frame := nil;
  push(nil);
  while ps <> nil do
    if ps^.tag = ksym then
    begin
      { a rest parameter takes the remaining values }
      pair := cons(ps, vs);
      frame := cons(pair, frame);
      roots[rsp] := frame;
      ps := nil;
      vs := nil
    end
    else
    begin
      if vs = nil then everror('too few values  ', nil);
      pair := cons(ps^.car, vs^.car);
      frame := cons(pair, frame);
      roots[rsp] := frame;
      ps := ps^.cdr;
      vs := vs^.cdr
    end;
  if vs <> nil then everror('too many values ', vs);
  rsp := base;
  bind := frame
end;

{ The last value of the expressions of the list body. }
function evbody(body, env: cellp): cellp;
var v: cellp;
begin
  v := nil;
  while body <> nil do
  begin
    v := eval(body^.car, env);
    body := body^.cdr
  end;
  evbody := v
end;

function arith(op: primop; args: cellp): cellp;
var acc, n, count: integer;
begin
  count := 0;
  case op of
    padd, psub: acc := 0;
    pmul: acc := 1;
    pmin, pmax: acc := num(first(args))
  end;
  while args <> nil do
  begin
    n := num(args^.car);
    count := count + 1;
    case op of
      padd: acc := acc + n;
      psub: if (count = 1) and (args^.cdr <> nil) then acc := n else acc := acc - n;
      pmul: acc := acc * n;
      pmin: if n < acc then acc := n;
      pmax: if n > acc then acc := n
    end;
    args := args^.cdr
  end;
  arith := mknum(acc)
end;

{ A copy of the list l in the reverse order. }
function revcopy(l: cellp): cellp;
var r: cellp;
begin
  r := nil;
  push(l);
  push(nil);
  while l <> nil do
  begin
    r := cons(first(l), r);
    roots[rsp] := r;
    l := l^.cdr
  end;
  pop(2);
  revcopy := r
end;

function primitive(f, args: cellp): cellp;
var n: integer;
  a, b, r, p, q: cellp;
  base: integer;
begin
  n := listlength(args);
  if n < f^.minargs then everror('too few args    ', args);
  if (f^.maxargs >= 0) and (n > f^.maxargs) then everror('too many args   ', args);
  a := nil;
  b := nil;
  if n >= 1 then a := args^.car;
  if n >= 2 then b := args^.cdr^.car;
  base := rsp;
  push(args);
  case f^.prim of
    pcar: r := first(a);
    pcdr: r := rest(a);
    pcons: r := cons(a, b);
    patom: if a = nil then r := tsym else r := truth(a^.tag <> kcons);
    peq:
      if (a <> nil) and (b <> nil) then
        if (a^.tag = knum) and (b^.tag = knum) then r := truth(a^.num = b^.num)
        else r := truth(a = b)
      else r := truth(a = b);
    pnull: r := truth(a = nil);
    ppair: if a = nil then r := nil else r := truth(a^.tag = kcons);
    pnumberp: if a = nil then r := nil else r := truth(a^.tag = knum);
    psymbolp: if a = nil then r := tsym else r := truth(a^.tag = ksym);
    pprocp: if a = nil then r := nil else r := truth(a^.tag in [kprim, kclos]);
    padd, psub, pmul, pmin, pmax: r := arith(f^.prim, args);
    pquot, prem:
      begin
        if num(b) = 0 then everror('division by zero', args);
        if f^.prim = pquot then r := mknum(num(a) div num(b))
        else r := mknum(num(a) - num(a) div num(b) * num(b))
      end;
    plt: r := truth(num(a) < num(b));
    pgt: r := truth(num(a) > num(b));
    peqn: r := truth(num(a) = num(b));
    ple: r := truth(num(a) <= num(b));
    pge: r := truth(num(a) >= num(b));
    plist: r := args;
    plength: r := mknum(listlength(a));
    pprint:
      begin
        print(a);
        newline;
        r := a
      end;
    pnewline:
      begin
        newline;
        r := nil
      end;
    pnot: r := truth(a = nil);
    preverse: r := revcopy(a);
    papply: r := apply(a, b);
    pgc:
      begin
        collect;
        r := mknum(nfree)
      end;
    pcells: r := mknum(ncells);
    psetcar:
      begin
        if a = nil then everror('set-car! of ()  ', nil);
        if a^.tag <> kcons then everror('set-car! of atom', a);
        a^.car := b;
        r := b
      end;
    psetcdr:
      begin
        if a = nil then everror('set-cdr! of ()  ', nil);
        if a^.tag <> kcons then everror('set-cdr! of atom', a);
        a^.cdr := b;
        r := b
      end;
    pabs: r := mknum(abs(num(a)));
    pappend:
      begin
        { a copy of every list but the last, which is shared; the lists
          are taken from the last to the first }
        push(nil);
        push(nil);
        r := nil;
        if args <> nil then
        begin
          p := revcopy(args);
          roots[rsp - 1] := p;
          r := p^.car;
          roots[rsp] := r;
          p := p^.cdr;
          while p <> nil do
          begin
            q := revcopy(p^.car);
            while q <> nil do
            begin
              r := cons(q^.car, r);
              roots[rsp] := r;
              q := q^.cdr
            end;
            p := p^.cdr
          end
        end
      end;
    perror: everror('user error      ', a)
  end;
  rsp := base;
  primitive := r
end;

function apply;
var env, frame: cellp;
  base: integer;
begin
  if f = nil then everror('not a procedure ', nil);
  base := rsp;
  push(f);
  push(args);
  case f^.tag of
    kprim: apply := primitive(f, args);
    kclos:
      begin
        frame := bind(f^.params, args);
        env := cons(frame, f^.env);
        push(env);
        apply := evbody(f^.body, env)
      end;
    kfree, knum, ksym, kcons: everror('not a procedure ', f)
  end;
  rsp := base
end;

function eval;
var op, f, args, b, v, clause, frame, bindings: cellp;
  base: integer;
  done: boolean;
begin
  depth := depth + 1;
  if depth > deepest then deepest := depth;
  if depth > maxdepth then everror('too deep        ', nil);
  base := rsp;
  push(e);
  push(env);
  if e = nil then eval := nil
  else
    case e^.tag of
      knum, kprim, kclos, kfree: eval := e;
      ksym:
        if e = tsym then eval := e
        else if e = nilsym then eval := nil
        else
        begin
          b := lookup(e, env);
          if b <> nil then eval := b^.cdr
          else if symtab[e^.sym].value <> undef then eval := symtab[e^.sym].value
          else everror('unbound         ', e)
        end;
      kcons:
        begin
          op := e^.car;
          if op = quotesym then eval := second(e)
          else if op = ifsym then
          begin
            if eval(second(e), env) <> nil then eval := eval(third(e), env)
            else if rest(rest(rest(e))) <> nil then eval := eval(first(rest(rest(rest(e)))), env)
            else eval := nil
          end
          else if op = condsym then
          begin
            v := nil;
            clause := rest(e);
            done := false;
            while (clause <> nil) and not done do
            begin
              if first(first(clause)) = elsesym then v := tsym
              else v := eval(first(first(clause)), env);
              if v <> nil then
              begin
                done := true;
                if rest(first(clause)) <> nil then v := evbody(rest(first(clause)), env)
              end
              else clause := rest(clause)
            end;
            eval := v
          end
          else if op = definesym then
          begin
            { (define name value) or (define (name params) body...) }
            b := second(e);
            if b = nil then everror('define nothing  ', e);
            if b^.tag = kcons then
            begin
              v := mkclos(rest(b), rest(rest(e)), env);
              b := first(b)
            end
            else
              v := eval(third(e), env);
            if b^.tag <> ksym then everror('define: no name ', b);
            symtab[b^.sym].value := v;
            eval := b
          end
          else if op = lambdasym then
            eval := mkclos(second(e), rest(rest(e)), env)
          else if op = letsym then
          begin
            { (let ((name value) ...) body...) }
            bindings := second(e);
            frame := nil;
            push(nil);
            while bindings <> nil do
            begin
              v := eval(second(first(bindings)), env);
              v := cons(first(first(bindings)), v);
              frame := cons(v, frame);
              roots[rsp] := frame;
              bindings := rest(bindings)
            end;
            v := cons(frame, env);
            roots[rsp] := v;
            eval := evbody(rest(rest(e)), v)
          end
          else if op = setsym then
          begin
            v := eval(third(e), env);
            clause := second(e);
            if clause = nil then everror('set! of nothing ', e);
            if clause^.tag <> ksym then everror('set! of no name ', clause);
            b := lookup(clause, env);
            if b <> nil then b^.cdr := v
            else if symtab[clause^.sym].value <> undef then symtab[clause^.sym].value := v
            else everror('set! of unbound ', clause);
            eval := v
          end
          else if op = beginsym then eval := evbody(rest(e), env)
          else if op = andsym then
          begin
            v := tsym;
            clause := rest(e);
            while (clause <> nil) and (v <> nil) do
            begin
              v := eval(clause^.car, env);
              clause := clause^.cdr
            end;
            eval := v
          end
          else if op = orsym then
          begin
            v := nil;
            clause := rest(e);
            while (clause <> nil) and (v = nil) do
            begin
              v := eval(clause^.car, env);
              clause := clause^.cdr
            end;
            eval := v
          end
          else if op = whilesym then
          begin
            while eval(second(e), env) <> nil do
              v := evbody(rest(rest(e)), env);
            eval := nil
          end
          else
          begin
            f := eval(op, env);
            push(f);
            args := evlis(e^.cdr, env);
            push(args);
            eval := apply(f, args)
          end
        end
    end;
  rsp := base;
  depth := depth - 1
end;

{ ---------------------------------------------------------------- }
{ The top level                                                    }
{ ---------------------------------------------------------------- }

procedure init;
var k: integer;
begin
  for k := 0 to hashsize do
    with symtab[k] do
    begin
      used := false;
      len := 0;
      cell := nil;
      value := nil
    end;
  nsyms := 0;
  allcells := nil;
  freelist := nil;
  ncells := 0;
  nfree := 0;
  ncollections := 0;
  ndisposed := 0;
  rsp := 0;
  depth := 0;
  deepest := 0;
  lineno := 1;
  column := 0;
  errors := 0;
  forms := 0;
  atend := false;
  lineend := false;
  tokline := 1;
  undef := nil;
  undef := symbol('#undefined      ');
  symtab[undef^.sym].value := undef;
  delims := [' ', '(', ')', '''', ';'];
  digits := ['0'..'9'];
  nilsym := symbol('nil             ');
  tsym := symbol('t               ');
  quotesym := symbol('quote           ');
  ifsym := symbol('if              ');
  condsym := symbol('cond            ');
  definesym := symbol('define          ');
  lambdasym := symbol('lambda          ');
  letsym := symbol('let             ');
  setsym := symbol('set!            ');
  beginsym := symbol('begin           ');
  andsym := symbol('and             ');
  orsym := symbol('or              ');
  whilesym := symbol('while           ');
  elsesym := symbol('else            ');
  initprims
end;

begin
  init;
  writeln('Lisp: ', nsyms: 1, ' symbols, a pool of ', maxcells: 1, ' cells');
  nextch;
100:
  rsp := 0;
  depth := 0;
  skipblanks;
  if not atend then
  begin
    x := readexpr;
    push(x);
    forms := forms + 1;
    v := eval(x, nil);
    if column > 0 then newline;
    write('=> ');
    column := 3;
    print(v);
    newline;
    goto 100
  end;
99:
  if column > 0 then newline;
  writeln('forms ', forms: 1, ', errors ', errors: 1, ', symbols ', nsyms: 1,
    ', collections ', ncollections: 1);
  writeln('deepest evaluation ', deepest: 1, ', cells given back ', ndisposed: 1);
  { every cell given back }
  x := allcells;
  while x <> nil do
  begin
    v := x^.all;
    dispose(x);
    x := v
  end
end.
