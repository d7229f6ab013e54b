program gotointo(output);
{ A goto into a compound statement of an if statement. }
label 1;
var b: boolean;
begin
  b := false;
  goto 1; if b then begin 1: writeln('in') end
end.
