program varuntaggedptr(output);
{ 6.5.3.3: a variant part without a tag field in a variable made by new:
  a pointer read where a boolean array of the other variant was written. }
type ref = ^node;
  node = record
    case boolean of
      true: (next: ref);
      false: (bits: array [1..8] of boolean)
  end;
var p, q: ref;
  i: integer;
begin
  new(p);
  for i := 1 to 8 do p^.bits[i] := false;
  writeln('before');
  q := p^.next;
  writeln('not detected')
end.
