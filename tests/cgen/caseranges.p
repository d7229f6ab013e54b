{ case labels that are ranges: small ones, one beside the 64 values where
  a range stops being listed value by value, and ranges as wide as the
  integers, whose width overflows an integer }
program caseranges(output);
var
  i, k: integer;
  probes: array [1..12] of integer;

procedure classify(v: integer);
begin
  case v of
    -2..9223372036854775806: write('a');
    9223372036854775807: write('b');
    -maxint..-3: write('c')
  end
end;

procedure whole(v: integer);
begin
  case v of
    -maxint..maxint: write('w')
  otherwise write('?')
  end
end;

procedure sizes(v: integer);
begin
  case v of
    0..63: write('s');
    64..128: write('t');
    129, 131..140: write('u');
    -100..-1, 1000..1000000: write('v')
  otherwise write('-')
  end
end;

begin
  probes[1] := -maxint;
  probes[2] := -maxint + 1;
  probes[3] := -3;
  probes[4] := -2;
  probes[5] := 0;
  probes[6] := 63;
  probes[7] := 64;
  probes[8] := 130;
  probes[9] := 1000;
  probes[10] := 1000001;
  probes[11] := maxint - 1;
  probes[12] := maxint;
  for k := 1 to 12 do begin
    i := probes[k];
    classify(i);
    whole(i);
    sizes(i);
    write(' ')
  end;
  writeln
end.
