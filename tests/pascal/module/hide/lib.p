module lib;
{ Exports a function whose name the program declares again. }
function name: integer;
begin name := 1 end;
function other: integer;
begin other := name + 10 end;
end.
