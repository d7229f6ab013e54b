{ Names with the run-time library's prefix pq_ ('_' in identifiers is an
  extension) in every kind of block: they must not meet the translator's
  own names (pq_res, pq_up, pq_int, ...). }
program prefixes(output);
var pq_count: integer;

function f(pq_up: integer): integer;
var pq_res, pq_int: integer;
begin
  pq_res := 2; pq_int := 3;
  f := pq_res + pq_int + pq_up
end;

begin
  pq_count := f(1);
  writeln(pq_count:1)
end.
