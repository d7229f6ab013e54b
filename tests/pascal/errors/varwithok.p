program varwithok(output);
{ The same with statement, the tag changed before the other field. }
type kind = (num, txt);
  item = record
    case k: kind of
      num: (n: integer);
      txt: (t: char)
  end;
var p: ^item;
begin
  new(p);
  with p^ do begin
    k := txt;
    t := 'a';
    k := num;
    n := 3;
    writeln(n:1)
  end
end.
