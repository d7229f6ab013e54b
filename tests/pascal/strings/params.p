program params(output);
{ Strings as value and var parameters and as function results. }
var s: string;
function rev(x: string): string;
var i: integer; r: string;
begin r := ''; for i := length(x) downto 1 do r := r + x[i]; rev := r end;
procedure shout(var x: string); begin x := x + '!' end;
procedure keep(x: string); begin x := 'changed'; write(x, ' ') end;
begin
  s := 'hello';
  writeln(rev(s));
  shout(s); shout(s); writeln(s);
  keep(s); writeln(s);
  writeln(rev(rev(s)) = s:5, ' ', length(rev('')):1)
end.
