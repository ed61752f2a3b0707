#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace veyloran::pack {

using Path = std::filesystem::path;

/// Stops the build; the text names the source at fault.
struct PackError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct NamedBytes {
  std::string name;
  std::string bytes;
};

/// What every step of the packer yields: a few named blobs, in order.
using Bundle = std::vector<NamedBytes>;

std::string Flatten(const Bundle& bundle);
Bundle Unflatten(std::string_view bytes);

/// A hexadecimal fingerprint of the fields and of where each one ends.
std::string Digest(const std::vector<std::string_view>& fields);

std::string ReadFile(const Path& path);
/// Readers see the old content or the new, never a part of it.
void ReplaceFile(const Path& path, std::string_view bytes);

}  // namespace veyloran::pack
