// Programs made from the fuzzer's bytes to be run: each ends soon and prints
// the same at every setting of the checks, unless it makes an error that the
// run-time checks find (see rungen.cc for how).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct Runnable {
  std::string source;  // the program fz
  bool peer = false;   // written in the part of the language Free Pascal's ISO mode shares
};

// The program the bytes choose; when they run out every choice is the first
// (and simplest) one, so that any input makes a program.
Runnable generaterunnable(const uint8_t* data, std::size_t size);
