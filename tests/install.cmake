# tests of the install module
