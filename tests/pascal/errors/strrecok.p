program strrecok(output);
{ Strings in the records of an array reached through with statements and
  a pointer, compared and written, in a variant too. }
type name = packed array [1..3] of char;
  kind = (person, thing);
  entry = record
    case k: kind of
      person: (n: name);
      thing: (code: integer)
  end;
var t: array [1..2] of entry;
  p: ^entry;
begin
  with t[1] do begin k := person; n := 'ann' end;
  new(p);
  p^.k := person;
  p^.n := 'bob';
  t[2] := p^;
  with t[2] do
    if n > t[1].n then writeln(n, ' ', t[1].n)
end.
