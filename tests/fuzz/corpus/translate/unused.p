{ Routines that do not use all their parameters, as a routine that is
  passed as a parameter or fills an interface often does not. }
program unused(output);
var n: integer;

procedure ignore(a: integer; var b: integer; c: real);
begin
  writeln('ignored')
end;

function constant(x: integer): integer;
begin
  constant := 7
end;

function apply(function f(x: integer): integer): integer;
begin
  apply := f(1)
end;

begin
  n := 0;
  ignore(1, n, 2.5);
  writeln(apply(constant):1)
end.
