{ A nested routine that uses nothing of the routine around it (only the
  program's variables), beside one that does. }
program frames(output);
var t: integer;
procedure a;
var k: integer;
  procedure h; begin t := t + 1 end;
  procedure g; begin k := k + t end;
begin k := 0; h; g; h; g; writeln(k:1) end;
begin t := 0; a; writeln(t:1) end.
