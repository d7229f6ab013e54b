#!/bin/sh
# The same build as a shell script: translator, C compiler, linker (benchmark only).
pqrv prog && gcc -c -w "$1" prog.c && gcc -o prog.exe @lqrv.opt
