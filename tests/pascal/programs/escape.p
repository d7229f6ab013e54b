program escape(output);
{ goto out of deep recursion to the main program: a search that stops at
  the first solution, an error exit from a recursive descent parser, and a
  jump out of nested routines and loops. }
label 10, 20, 30, 99;
var
  depth, maxdepth, fails, found, attempts: integer;
  expr: packed array [1..20] of char;
  pos: integer;
  result: integer;
  stage: integer;
  a: array [1..12] of integer;
  i: integer;

procedure check(ok: boolean; k: integer);
begin
  if ok then writeln('PASS ', k:1) else begin writeln('FAIL ', k:1); fails := fails + 1 end
end;

procedure search(n, sum: integer);
var i: integer;
begin
  depth := depth + 1;
  if depth > maxdepth then maxdepth := depth;
  attempts := attempts + 1;
  if sum = 23 then begin
    found := n;
    goto 10
  end;
  if n <= 12 then
    for i := n to 12 do search(i + 1, sum + a[i]);
  depth := depth - 1
end;

function expression: integer; forward;

procedure fail;
begin
  writeln('syntax error at ', pos:1);
  goto 20
end;

function factor: integer;
begin
  if expr[pos] = '(' then begin
    pos := pos + 1;
    factor := expression;
    if expr[pos] <> ')' then fail;
    pos := pos + 1
  end else if expr[pos] in ['0'..'9'] then begin
    factor := ord(expr[pos]) - ord('0');
    pos := pos + 1
  end else begin
    fail;
    factor := 0
  end
end;

function term: integer;
var t: integer;
begin
  t := factor;
  while expr[pos] = '*' do begin pos := pos + 1; t := t * factor end;
  term := t
end;

function expression;
var t: integer;
begin
  t := term;
  while expr[pos] = '+' do begin pos := pos + 1; t := t + term end;
  expression := t
end;

procedure parse;
begin
  pos := 1;
  result := expression;
  if expr[pos] <> '.' then fail
end;

procedure level1(k: integer);
  procedure level2(k: integer);
    procedure level3(k: integer);
    var j: integer;
    begin
      for j := 1 to 10 do
        while true do
          repeat
            if k + j > 7 then goto 30;
            k := k + 1
          until false
    end;
  begin
    level3(k * 2)
  end;
begin
  level2(k + 1)
end;

begin
  fails := 0;
  for i := 1 to 12 do a[i] := i * 3 mod 7 + 1;
  depth := 0; maxdepth := 0; found := 0; attempts := 0;
  search(1, 0);
  writeln('not found');
10:
  writeln('found at ', found:1, ' depth ', depth:1, ' max ', maxdepth:1, ' attempts ', attempts:1);
  check(found > 0, 1);
  check((depth = 7) and (maxdepth = 13), 2);
  stage := 0;
20:
  stage := stage + 1;
  case stage of
    1: begin expr := '(1+2)*(3+4)+5.      '; parse; writeln('value ', result:1); check(result = 26, 3); goto 20 end;
    2: begin expr := '(1+2*(3+4).         '; parse; writeln('missed') end;
    3: begin expr := '2*2*2*2+1.          '; parse; check(result = 17, 4); goto 20 end;
    4: begin expr := '1+x.                '; parse; writeln('missed') end;
    5: begin check(pos = 3, 5); level1(1); writeln('missed') end
  end;
30:
  check(stage = 5, 6);
  goto 99;
  writeln('missed');
99:
  if fails = 0 then writeln('all passed') else writeln(fails:1, ' failed')
end.
