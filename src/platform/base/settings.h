#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/base/files.h"
#include "platform/base/result.h"

namespace veyloran {

/// The keys of config/settings.toml, named as in "save.key". Asking for one that is not there is a bug, and
/// throws.
class Settings {
 public:
  using Value = std::variant<std::string, int, bool>;

  /// The defaults.
  Settings();
  /// The defaults with the keys of `file` laid over them. An unknown key or a value of the wrong kind is an
  /// error.
  static Result<Settings> Load(const Path& file);

  const std::string& Text(const std::string& key) const { return std::get<std::string>(values_.at(key)); }
  int Number(const std::string& key) const { return std::get<int>(values_.at(key)); }
  bool Flag(const std::string& key) const { return std::get<bool>(values_.at(key)); }
  void Set(const std::string& key, Value value) { values_.at(key) = std::move(value); }

 private:
  std::map<std::string, Value> values_;
};

}  // namespace veyloran
