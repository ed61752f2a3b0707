/*
 * Asks the address sanitizer's runtime when built with it, and reads the kernel's status text
 * otherwise.
 */
#include "support/memory_use.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/base/text.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace veyloran {

double MebibytesInUse() {
#ifdef __SANITIZE_ADDRESS__
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
#else
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    const auto words = Words(line);
    // A line such as "VmRSS: 2048 kB" has three words, and gives 2048 / 1024 = 2.0 MiB.
    if (words.size() == 3 && words[0] == "VmRSS:") return ParseInt(words[1]).value() / 1024.0;
  }
  ADD_FAILURE() << "no VmRSS";
  return 0;
#endif
}

}  // namespace veyloran
