program disundeflocal(output);
{ 6.6.5.3: dispose of a local pointer of a nested routine, never assigned. }
procedure outer;
  procedure inner;
  var q: ^char;
  begin
    writeln('before');
    dispose(q)
  end;
begin
  inner
end;
begin
  outer;
  writeln('not detected')
end.
