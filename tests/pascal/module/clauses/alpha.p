module alpha;
function a: char; begin a := 'a' end;
end.
