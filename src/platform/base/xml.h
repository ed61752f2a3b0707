#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/result.h"

namespace veyloran {

/// An XML element as a plain value; a document is its root. Children are elements only, never white space.
struct XmlElement {
  std::string name;
  std::string text;
  std::vector<XmlElement> children;
  std::vector<std::pair<std::string, std::string>> attributes;
  int line = 0;  ///< where it starts in the text it was parsed from

  /// The first child of that name, or null.
  const XmlElement* Child(std::string_view childName) const;
  XmlElement* Child(std::string_view childName);
  /// Adds a child. The reference holds until the next child is added.
  XmlElement& Append(std::string childName, std::string childText = {});
  std::optional<std::string_view> Attribute(std::string_view key) const;
  /// An attribute as a number; `fallback` when it is missing or is none.
  float Number(std::string_view key, float fallback = 0) const;
  void SetAttribute(std::string_view key, std::string_view value);
};

/// An error starts with "`source`:line:".
Result<XmlElement> ParseXml(std::string_view text, std::string_view source);
Result<XmlElement> LoadXml(const Path& path);
/// Indented, without a declaration.
std::string PrintXml(const XmlElement& root);
Result<> SaveXml(const Path& path, const XmlElement& root, FileAccess access = FileAccess::Everyone);

}  // namespace veyloran
