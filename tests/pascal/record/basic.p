program basic(output);
{ Records: fields of every kind, nested records, assignment of a whole
  record, records as value and var parameters, field lists sharing a type. }
type date = record day, month: 1..31; year: integer end;
  person = record
    initial: char; age: integer; height: real; married: boolean; born: date
  end;
var p, q: person;
procedure older(x: person; var y: person);
begin x.age := x.age + 10; y.age := y.age + 1; writeln(x.age:1, ' ', y.age:1) end;
begin
  p.initial := 'J'; p.age := 30; p.height := 1.75; p.married := false;
  p.born.day := 12; p.born.month := 5; p.born.year := 1994;
  q := p;
  q.born.year := 1995; q.initial := 'K';
  writeln(p.initial, ' ', p.age:1, ' ', p.height:4:2, ' ', p.married:5, ' ', p.born.day:1, '.', p.born.month:1, '.', p.born.year:1);
  writeln(q.initial, ' ', q.age:1, ' ', q.born.year:1);
  older(p, q);
  writeln(p.age:1, ' ', q.age:1)
end.
