{ PASCAL-QRV run-time interface: what the translator needs to know of the
  run-time library installed beside this file. }
version 1
header pqrvrts.h
