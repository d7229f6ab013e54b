program words(output);
{ The words that only extensions use, and the directive forward, are
  names like any other. }
var module, import, otherwise, string, forward, halt: integer;
procedure extension(var module: integer);
begin module := module + 1 end;
begin
  module := 1; import := 2; otherwise := 3; string := 4; forward := 5; halt := 6;
  extension(module);
  case import of
    2: otherwise := otherwise * 10
  end;
  writeln(module:1, ' ', import:1, ' ', otherwise:1, ' ', string:1, ' ', forward:1, ' ', halt:1)
end.
