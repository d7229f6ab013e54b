program caseelse(output);
{ An else part in a case statement. }
var c: char;
begin
  for c := 'a' to 'd' do
    case c of
      'b': write('B')
      else write('.')
    end;
  writeln
end.
