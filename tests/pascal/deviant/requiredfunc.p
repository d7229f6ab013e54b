program requiredfunc(output);
{ A required function given as an actual functional parameter
  (ISO 7185 6.6.3.1). }
function at(function f(x: real): real): real;
begin at := f(1.0) end;
begin
  writeln(at(sin))
end.
