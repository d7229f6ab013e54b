program spacing(output);var a,b:integer;c:boolean;begin a:=3;b:=a*2+1;c:=a<b;if c then writeln(a:1,b:1);
a
:=
b
-
1
;
writeln
(
a
:
1
)
;writeln(a:1,'<>':3,b:1) end.
