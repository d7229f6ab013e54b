{ A goto out of nested routines to the main program, whose statement part
  also passes a routine as a parameter. }
program unwind(output);
label 9;
var n: integer;
procedure search(depth: integer);
  procedure deeper;
  begin
    n := n + 1;
    if depth = 3 then goto 9;
    search(depth + 1)
  end;
begin
  deeper
end;
function apply(function f(x: integer): integer; x: integer): integer;
begin apply := f(f(x)) end;
function twice(x: integer): integer;
begin twice := 2 * x end;
begin
  n := 0;
  search(1);
  writeln('not here');
9:
  writeln(n, ' ', apply(twice, 5))
end.
