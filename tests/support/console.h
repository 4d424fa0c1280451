#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace support {

/// Keeps what is written to `std::cout` for as long as it lives.
class Captured_console {
 public:
  Captured_console() = default;
  Captured_console(const Captured_console&) = delete;
  Captured_console& operator=(const Captured_console&) = delete;
  ~Captured_console() { std::cout.rdbuf(former); }

  std::string text() const { return buffer.str(); }

 private:
  std::stringbuf buffer;
  std::streambuf* former = std::cout.rdbuf(&buffer);
};

}  // namespace support
