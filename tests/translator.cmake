# tests of the translator module
