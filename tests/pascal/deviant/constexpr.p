program constexpr(output);
{ A constant defined by an expression: a constant is a number, a string, a
  constant identifier or a signed one (ISO 7185 6.3). }
const two = 2; four = two + two;
begin
  writeln(four)
end.
