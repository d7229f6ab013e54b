program levels(output);
{ Routines nested four deep, each using and changing variables and
  parameters of every enclosing level. }
var g: integer;
procedure l1(a: integer);
var v1: integer;
  procedure l2(b: integer);
  var v2: integer;
    procedure l3(c: integer);
    var v3: integer;
      function l4(d: integer): integer;
      begin
        v1 := v1 + 1; v2 := v2 + 1; v3 := v3 + 1; g := g + 1;
        l4 := a + b + c + d + v1 + v2 + v3
      end;
    begin
      v3 := 300;
      writeln(l4(4):1);
      writeln(v1:1, ' ', v2:1, ' ', v3:1)
    end;
  begin v2 := 200; l3(3); writeln(v2:1) end;
begin v1 := 100; l2(2); writeln(v1:1) end;
begin
  g := 0; l1(1); writeln(g:1)
end.
