module gamma;
import alpha;
function g: char; begin g := succ(succ(a)) end;
end.
