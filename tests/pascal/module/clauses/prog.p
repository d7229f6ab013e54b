program prog(output);
import alpha, beta;
import gamma;
{ Several modules in one import clause, and several clauses; a module
  imported both directly and through another. }
begin
  writeln(a, b, g)
end.
