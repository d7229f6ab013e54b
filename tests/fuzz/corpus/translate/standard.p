{opts +std}
program standard(input, output);
type string = integer;
var module, import, otherwise, forward: string; c: char;
begin
  module := 1; import := 2; otherwise := 3; forward := 4;
  case module of 1: otherwise := 0; 2: import := 0 end;
  if not eof then read(c);
  writeln(module + import + otherwise + forward)
end.
