program required(input, output);
{ write, writeln, page without a file use the required file output, read,
  readln, eof and eoln without a file the required file input (ISO 7185
  6.9.1 to 6.9.5, 6.10), also where a local variable of that name hides
  the program parameter. }
var n: integer;

procedure textnamed;
var output, input: text;
begin
  rewrite(output); writeln(output, 'to the local file');
  reset(output);
  rewrite(input);
  writeln('to standard output');
  write('still ');
  writeln('standard')
end;

procedure numbers;
var output, input: integer;
begin
  read(input);
  output := input * 2;
  writeln('read ', input:1, ', twice ', output:1);
  readln;
  if not eoln then writeln('a second line waits') else writeln('?')
end;

procedure lines;
var input: char;
begin
  input := 'x';
  while not eof do begin
    readln;
    n := n + 1
  end;
  writeln(n:1, ' more lines, ', input)
end;

begin
  n := 0;
  textnamed;
  numbers;
  lines
end.
