program open(output, data);
{ reset of a program parameter whose external file does not exist. }
var data: text;
begin
  writeln('before');
  reset(data)
end.
