/*
 * Moves XML between text and plain XmlElement trees. Parsing lets pugixml build its own tree,
 * which the Reader then walks depth first, copying it and turning byte offsets into line numbers.
 * Printing bypasses pugixml and appends to a single string. The file functions wrap these two, and
 * failures to read or parse come back as a Result.
 */
#include "platform/base/xml.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>

#include "platform/base/text.h"

namespace veyloran {
namespace {

// Bounds the recursion of Read. The root is at depth 0, so 65 levels pass and an element below
// them fails the whole parse.
constexpr int kDeepest = 64;
constexpr size_t kUsualSize = 8192;

/// Copies pugixml's tree into ours, counting lines on the way.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  /// Offsets must be asked for in rising order.
  int LineAt(std::ptrdiff_t offset) {
    // An offset behind the count leaves the line where it stands. ParseXml uses this when nesting
    // is too deep: it asks for offset 0 and gets the line of the last element read.
    const size_t end = std::clamp<std::ptrdiff_t>(offset, counted_, std::ssize(text_));
    line_ += static_cast<int>(std::count(text_.begin() + counted_, text_.begin() + end, '\n'));
    counted_ = static_cast<std::ptrdiff_t>(end);
    return line_;
  }

  bool Read(pugi::xml_node node, XmlElement& element, int depth) {
    element.name = node.name();
    element.line = LineAt(node.offset_debug());
    for (const auto attribute : node.attributes())
      element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto child : node.children()) {
      if (child.type() != pugi::node_element) {
        // Text before and after a child element is joined into one string, so its position among
        // the children is lost. Write puts it ahead of them all.
        element.text += child.value();
      } else if (depth == kDeepest || !Read(child, element.children.emplace_back(), depth + 1)) {
        return false;
      }
    }
    return true;
  }

 private:
  std::string_view text_;
  std::ptrdiff_t counted_ = 0;
  int line_ = 1;
};

void AppendEscaped(std::string_view text, std::string& out) {
  static constexpr auto kSpecial = [] {
    std::array<bool, 256> special{};
    // Control characters are escaped as well, because a bare line end in an attribute would read
    // back as a space.
    for (int c = 0; c < ' '; ++c) special[c] = true;
    special['&'] = special['<'] = special['>'] = special['"'] = true;
    return special;
  }();
  // Taking the byte as unsigned keeps UTF-8 bytes above 127 from becoming negative indexes; they
  // pass through unescaped.
  const auto isSpecial = [](unsigned char c) { return kSpecial[c]; };
  for (auto plain = text.begin(); plain != text.end();) {
    const auto special = std::find_if(plain, text.end(), isSpecial);
    out += std::string_view(plain, special);
    if (special == text.end()) break;
    // Numeric references serve every special character alike: "R&D" becomes "R&#38;D".
    out += fmt::format("&#{};", static_cast<int>(*special));
    plain = special + 1;
  }
}

/// Prints directly, since copying into pugixml's tree first took as long as all the rest of a save.
void Write(const XmlElement& element, size_t indent, std::string& out) {
  out += '<';
  out += element.name;
  for (const auto& [key, value] : element.attributes) {
    out.append(" ").append(key).append("=\"");
    AppendEscaped(value, out);
    out += '"';
  }
  if (element.text.empty() && element.children.empty()) {
    out += " />";
    return;
  }
  out += '>';
  AppendEscaped(element.text, out);
  // White space next to a text would become part of it.
  const auto breakLine = [&](size_t blanks) {
    if (element.text.empty()) (out += '\n').append(blanks, ' ');
  };
  for (const XmlElement& child : element.children) {
    breakLine(indent + 2);
    Write(child, indent + 2, out);
  }
  breakLine(indent);
  ((out += '<') += '/').append(element.name) += '>';
}

}  // namespace

const XmlElement* XmlElement::Child(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &XmlElement::name);
  return found == children.end() ? nullptr : &*found;
}

XmlElement* XmlElement::Child(std::string_view childName) {
  // Casting const away is allowed because this overload runs only on an element that is not const
  // itself.
  return const_cast<XmlElement*>(std::as_const(*this).Child(childName));
}

XmlElement& XmlElement::Append(std::string childName, std::string childText) {
  return children.emplace_back(XmlElement{.name = std::move(childName), .text = std::move(childText)});
}

std::optional<std::string_view> XmlElement::Attribute(std::string_view key) const {
  for (const auto& [known, value] : attributes) {
    if (known == key) return value;
  }
  return std::nullopt;
}

float XmlElement::Number(std::string_view key, float fallback) const {
  // A missing attribute becomes an empty text, which ParseFloat refuses like any malformed number,
  // so both cases end in the fallback.
  return ParseFloat(Attribute(key).value_or("")).value_or(fallback);
}

void XmlElement::SetAttribute(std::string_view key, std::string_view value) {
  for (auto& [known, old] : attributes) {
    // Overwriting in place keeps the attribute's position and avoids a second one with the same
    // key.
    if (known == key) return void(old = value);
  }
  attributes.emplace_back(key, value);
}

Result<XmlElement> ParseXml(std::string_view text, std::string_view source) {
  pugi::xml_document document;
  const auto parsed =
      document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  // Made before the check for failure, since its line count also serves pugixml's error offset.
  Reader reader(text);
  if (!parsed)
    return Error{fmt::format("{}:{}: {}", source, reader.LineAt(parsed.offset), parsed.description())};
  XmlElement root;
  if (!reader.Read(document.document_element(), root, 0)) {
    return Error{fmt::format("{}:{}: elements are nested too deeply", source, reader.LineAt(0))};
  }
  return root;
}

Result<XmlElement> LoadXml(const Path& path) {
  const auto text = ReadFile(path);
  if (!text) return text.failure();
  return ParseXml(*text, path.string());
}

std::string PrintXml(const XmlElement& root) {
  std::string text;
  text.reserve(kUsualSize);
  Write(root, 0, text);
  text += '\n';
  return text;
}

Result<> SaveXml(const Path& path, const XmlElement& root, FileAccess access) {
  return WriteFileAtomically(path, PrintXml(root), access);
}

}  // namespace veyloran
