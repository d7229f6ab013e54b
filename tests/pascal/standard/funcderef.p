program funcderef(output);
{ The arrow after a function's result: a pointer variable is a variable
  access, which a function designator is not (ISO 7185 6.5.4). }
type link = ^node; node = record v: integer; next: link end;
var head: link;
function first: link;
begin first := head end;
begin
  new(head); head^.v := 5; head^.next := nil;
  writeln(first^.v:1);
  first^.v := 6;
  with first^ do writeln(v:1)
end.
