// The fuzzer's input as a source of choices, for the program generators:
// past its end every choice is 0, so any input makes a whole program.
#pragma once

#include <cstddef>
#include <cstdint>

class Bytes {
public:
  Bytes(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  unsigned byte() { return at_ < size_ ? data_[at_++] : 0; }
  bool empty() const { return at_ >= size_; }

private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};
