program interp(output);
{ A small stack machine interpreter: case dispatch in a tight loop. }
type op = (push, add, sub, mul, dup, swap, jnz, dec, pop, halt);
  instr = record code: op; arg: integer end;
var prog: array[0..15] of instr; stack: array[1..100] of integer;
  pc, sp, steps, acc, round: integer; running: boolean;
procedure emit(at: integer; c: op; a: integer); begin prog[at].code := c; prog[at].arg := a end;
begin
  { acc := acc * 3 + 1 mod m, counted down from n }
  emit(0, push, 0); emit(1, push, 1000000);
  emit(2, swap, 0); emit(3, push, 3); emit(4, mul, 0); emit(5, push, 1); emit(6, add, 0);
  emit(7, swap, 0); emit(8, dec, 0); emit(9, dup, 0); emit(10, jnz, 2); emit(11, pop, 0); emit(12, halt, 0);
  acc := 0;
  for round := 1 to 28 do
  begin
    pc := 0; sp := 0; steps := 0; running := true;
    while running do
    begin
      steps := steps + 1;
      case prog[pc].code of
        push: begin sp := sp + 1; stack[sp] := prog[pc].arg; pc := pc + 1 end;
        add: begin stack[sp - 1] := (stack[sp - 1] + stack[sp]) mod 1000003; sp := sp - 1; pc := pc + 1 end;
        sub: begin stack[sp - 1] := stack[sp - 1] - stack[sp]; sp := sp - 1; pc := pc + 1 end;
        mul: begin stack[sp - 1] := (stack[sp - 1] * stack[sp]) mod 1000003; sp := sp - 1; pc := pc + 1 end;
        dup: begin stack[sp + 1] := stack[sp]; sp := sp + 1; pc := pc + 1 end;
        swap: begin acc := stack[sp]; stack[sp] := stack[sp - 1]; stack[sp - 1] := acc; pc := pc + 1 end;
        jnz: begin if stack[sp] <> 0 then pc := prog[pc].arg else pc := pc + 1; sp := sp - 1 end;
        dec: begin stack[sp] := stack[sp] - 1; pc := pc + 1 end;
        pop: begin sp := sp - 1; pc := pc + 1 end;
        halt: running := false
      end
    end
  end;
  writeln('checksum ', stack[1]:1, ' ', steps:1)
end.
