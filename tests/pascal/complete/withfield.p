program withfield(output);
{ A field read in a with statement before it was assigned. }
var r: record a, b: integer end;
begin
  with r do begin
    a := 1;
    writeln(a);
    writeln('before');
    writeln(b)
  end
end.
