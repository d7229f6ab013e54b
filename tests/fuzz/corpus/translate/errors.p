program t;
begin
  x := 1;
	y := 'a' +
end.
