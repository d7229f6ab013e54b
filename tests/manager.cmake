# tests of the manager module
