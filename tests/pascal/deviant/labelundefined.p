program labelundefined(output);
{ A declared label that prefixes no statement. }
label 1; begin writeln('x') end.
