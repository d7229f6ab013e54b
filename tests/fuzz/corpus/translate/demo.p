{ demo: the example program; it imports the module numbers (numbers.p) }
program demo;
import numbers;

const count = 10;
      title = 'PASCAL-QRV demo';

var i, x, y: integer;
    r: real;
    s: string;

begin
  writeln(title);
  write('primes below 30:');
  for i := 1 to 30 do
    if isprime(i) then write(' ', i:1);
  writeln;
  for i := 1 to count do
    writeln(i:2, '! = ', factorial(i):8);
  x := 84; y := 36;
  writeln('gcd(', x, ', ', y, ') = ', gcd(x, y));
  swap(x, y);
  writeln('after swap: x = ', x, ', y = ', y);
  r := 22 / 7;
  writeln('22/7 = ', r:1:5, ' (', r, ')');
  s := 'stand-in';
  case length(s) of
    0: writeln('empty');
    1..7: writeln('short: ', s);
  else
    writeln('long: ', s, ' has ', length(s), ' characters')
  end
end.
