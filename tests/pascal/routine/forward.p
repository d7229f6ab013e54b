program forward(output);
{ forward declarations: mutual recursion, the later heading without its
  parameter list. }
function iseven(n: integer): boolean; forward;
function isodd(n: integer): boolean;
begin if n = 0 then isodd := false else isodd := iseven(n - 1) end;
function iseven;
begin if n = 0 then iseven := true else iseven := isodd(n - 1) end;
procedure ping(n: integer); forward;
procedure pong(n: integer);
begin write('o'); if n > 0 then ping(n - 1) end;
procedure ping;
begin write('i'); if n > 0 then pong(n - 1) end;
begin
  writeln(iseven(10):5, isodd(7):6, iseven(3):6);
  ping(4); writeln
end.
