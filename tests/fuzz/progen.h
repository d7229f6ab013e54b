// Pascal units made from the fuzzer's bytes: each byte chooses among the
// productions of a small grammar that keeps the names and types in scope,
// so that most units are valid and reach deep into the checker and the C
// generator. Some productions nest a construct or repeat a declaration
// many thousand times, give names that agree in their first characters
// across scopes, make cycles of pointer types, or leave a type reached only
// through dispose. A unit may import module chainN, whose interface the
// caller makes: chainN imports chainN-1, and so on down to chain0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct Generated {
  std::string source;     // a program, or the module fz
  bool ismodule = false;
};

// The unit the bytes choose; when they run out, every choice is the first
// (and simplest) one, so that any input makes a unit.
Generated generate(const uint8_t* data, std::size_t size);
