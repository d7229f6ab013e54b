module beta;
function b: char; begin b := 'b' end;
end.
