program fields(output);
{ Fields of every kind in one record: sets, pointers, strings, nested
  arrays of records; long chains of selectors. }
type inner = record vals: array[1..2] of integer end;
  rec = record
    flags: set of 0..7;
    next: ^rec;
    name: packed array[1..3] of char;
    parts: array[1..2] of inner
  end;
var r: rec; i, j: integer;
begin
  r.flags := [1, 3]; r.name := 'abc';
  for i := 1 to 2 do for j := 1 to 2 do r.parts[i].vals[j] := i * 10 + j;
  new(r.next); r.next^ := r; r.next^.name[2] := 'X'; r.next^.next := nil;
  writeln(3 in r.flags:5, ' ', r.name, ' ', r.next^.name, ' ', r.parts[2].vals[1]:1, ' ', r.next^.parts[1].vals[2]:1);
  r.next^.flags := r.next^.flags + [7];
  writeln(7 in r.flags:6, ' ', 7 in r.next^.flags:5, ' ', r.next^.next = nil:5)
end.
