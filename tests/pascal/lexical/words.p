PROGRAM Words(OUTPUT);
{ Word symbols in any case. }
VAR I: INTEGER; B: Boolean;
Begin
  I := 0;
  WHILE I < 3 Do I := I + 1;
  If I = 3 THEN WriteLn('three') ElSe WRITELN('wrong');
  b := NOT (I < 0) AND TRUE oR False;
  writeln(b:5);
  REPEAT i := i - 1 UNTIL i = 0;
  writeln(i:1, ' ', 7 DIV 2:1, ' ', 7 MOD 2:1)
END.
