program calc(input, output);
{ A stack-based evaluator: each input line holds an infix expression of
  integers, + - * / ( ) and the words mod and div; it is turned to postfix
  and evaluated; a line beginning with '#' is a comment. }
const
  maxstack = 50;
type
  tokenkind = (number, plus, minus, times, slash, modop, divop, lparen, rparen, bad, eol);
  token = record
    kind: tokenkind;
    value: integer
  end;
var
  ops: array [1..maxstack] of tokenkind;
  nops: integer;
  post: array [1..100] of token;
  npost: integer;
  vals: array [1..maxstack] of integer;
  nvals: integer;
  tok: token;
  ch: char;
  lineno, errors: integer;
  word: packed array [1..3] of char;
  failed: boolean;

procedure gettoken(var t: token);
var i: integer;
begin
  while (input^ = ' ') and not eoln do get(input);
  if eoln then t.kind := eol
  else if input^ in ['0'..'9'] then begin
    t.kind := number;
    read(t.value)
  end else if input^ in ['a'..'z'] then begin
    i := 0; word := '   ';
    while (input^ in ['a'..'z']) and not eoln do begin
      i := i + 1;
      read(ch);
      if i <= 3 then word[i] := ch
    end;
    if word = 'mod' then t.kind := modop
    else if word = 'div' then t.kind := divop
    else t.kind := bad
  end else begin
    read(ch);
    case ch of
      '+': t.kind := plus;
      '-': t.kind := minus;
      '*': t.kind := times;
      '/': t.kind := slash;
      '(': t.kind := lparen;
      ')': t.kind := rparen;
      '!', '?', '=', '%', '&': t.kind := bad
    end
  end
end;

function prec(k: tokenkind): integer;
begin
  case k of
    plus, minus: prec := 1;
    times, slash, modop, divop: prec := 2;
    lparen: prec := 0
  end
end;

procedure emit(k: tokenkind; v: integer);
begin
  npost := npost + 1;
  post[npost].kind := k;
  post[npost].value := v
end;

procedure popop;
begin
  emit(ops[nops], 0);
  nops := nops - 1
end;

function evaluate(var ok: boolean): integer;
var i, a, b: integer;
begin
  nvals := 0; ok := true;
  for i := 1 to npost do
    with post[i] do
      if kind = number then begin
        nvals := nvals + 1; vals[nvals] := value
      end else if nvals < 2 then ok := false
      else begin
        b := vals[nvals]; a := vals[nvals - 1]; nvals := nvals - 1;
        case kind of
          plus: a := a + b;
          minus: a := a - b;
          times: a := a * b;
          slash, divop: if b = 0 then ok := false else a := a div b;
          modop: if b <= 0 then ok := false else a := a mod b
        end;
        vals[nvals] := a
      end;
  if nvals <> 1 then ok := false;
  if ok then evaluate := vals[1] else evaluate := 0
end;

procedure writepost;
var i: integer;
begin
  for i := 1 to npost do
    with post[i] do
      case kind of
        number: write(value:1, ' ');
        plus: write('+ ');
        minus: write('- ');
        times: write('* ');
        slash: write('/ ');
        modop: write('mod ');
        divop: write('div ')
      end
end;

procedure line;
var
  r: integer;
  ok: boolean;
begin
  nops := 0; npost := 0; ok := true;
  gettoken(tok);
  while tok.kind <> eol do begin
    case tok.kind of
      number: emit(number, tok.value);
      lparen: begin nops := nops + 1; ops[nops] := lparen end;
      rparen: begin
        while (nops > 0) and (ops[nops] <> lparen) do popop;
        if nops = 0 then ok := false else nops := nops - 1
      end;
      plus, minus, times, slash, modop, divop: begin
        while (nops > 0) and (prec(ops[nops]) >= prec(tok.kind)) do popop;
        nops := nops + 1; ops[nops] := tok.kind
      end;
      bad: ok := false
    end;
    gettoken(tok)
  end;
  while nops > 0 do
    if ops[nops] = lparen then begin ok := false; nops := nops - 1 end
    else popop;
  write(lineno:3, ': ');
  if ok then begin
    writepost;
    r := evaluate(ok)
  end;
  if ok then writeln('= ', r:1)
  else begin writeln('error'); errors := errors + 1 end
end;

begin
  lineno := 0; errors := 0;
  while not eof do begin
    lineno := lineno + 1;
    if eoln then writeln(lineno:3, ': empty')
    else if input^ = '#' then writeln(lineno:3, ': comment')
    else line;
    readln
  end;
  writeln(lineno:1, ' lines, ', errors:1, ' errors')
end.
