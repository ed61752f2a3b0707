/*
 * Reads TOML into typed settings, where the built-in default text decides which keys exist and
 * which kind each has. Parsing flattens nested tables to dotted keys, and Load checks each entry
 * of a file against the defaults before laying it over them. It stops at the first error and works
 * on its own copy, so a failure never yields half-applied settings.
 */
#include "platform/base/settings.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <array>

#include "platform/base/build_info.h"
#include "platform/base/log.h"

namespace veyloran {
namespace {

constexpr size_t kCipherKeyLength = 16;
// Indexed by the position of the kind in Settings::Value, so the order must stay string, int,
// bool.
constexpr std::array<std::string_view, 3> kKindNames = {"a text in quotes", "a whole number",
                                                        "true or false"};

struct Entry {
  std::string key;
  std::optional<Settings::Value> value;  ///< none for a kind that no setting has
  unsigned line;
};

void Flatten(const toml::table& table, const std::string& prefix, std::vector<Entry>& entries) {
  for (const auto& [name, node] : table) {
    const std::string key = prefix + std::string(name.str());
    if (node.is_table()) {
      Flatten(*node.as_table(), key + ".", entries);
      continue;
    }
    Entry& entry = entries.emplace_back(Entry{key, std::nullopt, node.source().begin.line});
    if (node.is_string()) entry.value = **node.as_string();
    // An integer that does not fit an int leaves the value empty, and Load then refuses it like
    // one of the wrong kind.
    if (node.is_integer() && node.value<int>()) entry.value = *node.value<int>();
    if (node.is_boolean()) entry.value = **node.as_boolean();
  }
}

Result<std::vector<Entry>> ParseEntries(std::string_view text, const std::string& source) {
  try {
    std::vector<Entry> entries;
    Flatten(toml::parse(text), "", entries);
    return entries;
  } catch (const toml::parse_error& error) {
    return Error{fmt::format("{}:{}: {}", source, error.source().begin.line, error.description())};
  }
}

/// What a value of the right kind must also be, when it is not.
std::optional<std::string_view> Unmet(const std::string& key, const Settings::Value& value) {
  // The std::get calls here throw on another kind, so the caller must have compared the kinds
  // first.
  if ((key == "save.key" || key == "save.account_key") &&
      std::get<std::string>(value).size() != kCipherKeyLength) {
    return "16 characters long";
  }
  if (key == "log.level" && !ParseLogLevel(std::get<std::string>(value)))
    return "debug, info, warning or error";
  const bool isSize = key == "window.width" || key == "window.height";
  if ((isSize || key.ends_with(".time_limit")) && std::get<int>(value) < 1) return "above 0";
  return std::nullopt;
}

}  // namespace

Settings::Settings() {
  // Dereferencing the temporary Result moves the vector out by value, and the loop keeps that
  // alive. A reference into the temporary would dangle.
  for (const Entry& entry : *ParseEntries(DefaultSettingsText(), "settings.toml")) {
    values_[entry.key] = entry.value.value();
  }
}

Result<Settings> Settings::Load(const Path& file) {
  const auto text = ReadFile(file);
  if (!text) return text.failure();
  const auto entries = ParseEntries(*text, file.string());
  if (!entries) return entries.failure();
  Settings settings;
  for (const auto& [key, value, line] : *entries) {
    const auto known = settings.values_.find(key);
    if (known == settings.values_.end()) {
      return Error{fmt::format("{}:{}: there is no setting {}", file.string(), line, key)};
    }
    const size_t kind = known->second.index();
    // The kind is tested before the value: for window.width a quoted "800" answers "a whole
    // number", and 0 answers "above 0".
    const auto unmet = value && value->index() == kind ? Unmet(key, *value) : kKindNames[kind];
    if (unmet) return Error{fmt::format("{}:{}: {} must be {}", file.string(), line, key, *unmet)};
    known->second = *value;
  }
  return settings;
}

}  // namespace veyloran
