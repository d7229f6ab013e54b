{ Pointer types whose domains lead back to themselves through pointer types
  alone: the domain of a pointer type is any type identifier, defined before
  or after it (ISO 7185 6.4.4), so type p = ^p is a type, and its values
  chain cells that hold nothing but the next cell. }
program cycles(output);
type
  p = ^p;
  a = ^b; b = ^c; c = ^a;
  s = ^p;  { leads into a cycle, is not on it }
var
  head, x: p; n: integer;
  ra: a; rb: b; rc: c;
  sp: s;

function length(x: p): integer;
var n: integer;
begin
  n := 0;
  while x <> nil do begin n := n + 1; x := x^ end;
  length := n
end;

procedure push(var l: p);
var x: p;
begin new(x); x^ := l; l := x end;

begin
  { a chain of five cells, each holding the next }
  head := nil;
  for n := 1 to 5 do push(head);
  writeln('chain of ', length(head):1, ', from the third ', length(head^^):1);
  while head <> nil do begin x := head; head := head^; dispose(x) end;
  { a ring a -> b -> c -> a in store }
  new(ra); new(ra^); new(ra^^); ra^^^ := ra;
  rc := ra^^;
  writeln('ring closed ', ra^^^ = ra, ' ', rc^ = ra, ' ', rc^^^ = rc);
  rb := ra^;
  dispose(rc); dispose(rb); dispose(ra);
  new(sp); new(sp^); sp^^ := nil;
  writeln('into the cycle ', sp^^ = nil, ' ', length(sp^):1);
  dispose(sp^); dispose(sp)
end.
