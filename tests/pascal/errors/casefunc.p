program casefunc(output);
{ 6.8.3.5: a case index given by a function, in a nested routine. }
procedure outer;
  function code(c: char): integer;
  begin
    code := ord(c) - ord('a')
  end;
  procedure inner;
  begin
    case code('d') of
      0: writeln('a');
      1, 2: writeln('b or c')
    end
  end;
begin
  inner
end;
begin
  writeln('before');
  outer;
  writeln('not detected')
end.
