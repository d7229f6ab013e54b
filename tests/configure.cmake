# tests of the configure module
