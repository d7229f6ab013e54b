program t;
import loopa, broken, stranger, gone;
begin end.
