#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>

#include "record/field_reader.h"
#include "record/save/schema.h"

// The text forms of saved values, and the makers that bind a form to a part of the record. A form has
// `Print(value)` and `Parse(text, value)`.

namespace veyloran::save {

template <typename T, typename Target>
bool Assign(std::optional<T> parsed, Target& target) {
  if (parsed) target = std::move(*parsed);
  return parsed.has_value();
}

/// A value in its own text form.
struct Plain {
  static std::string Print(bool flag) { return flag ? "1" : "0"; }
  static std::string Print(int number) { return std::to_string(number); }
  static std::string Print(std::int64_t number) { return std::to_string(number); }
  static std::string Print(double number) { return ExactText(number); }
  static std::string Print(const std::string& text) { return text; }
  template <typename T>
  static std::string Print(const T& value) {
    return value.ToString();
  }

  static bool Parse(std::string_view text, bool& flag) {
    flag = text == "1";
    return flag || text == "0";
  }
  static bool Parse(std::string_view text, int& number) { return Assign(ParseInt(text), number); }
  static bool Parse(std::string_view text, std::int64_t& number) { return Assign(ParseInt64(text), number); }
  /// Its whole part must fit 64 bits, as which it is shown.
  static bool Parse(std::string_view text, double& number) {
    return Assign(ParseDouble(text), number) && std::abs(number) < 9e18;
  }
  static bool Parse(std::string_view text, std::string& value) {
    value = text;
    return true;
  }
  /// The empty text is the earliest date-time.
  static bool Parse(std::string_view text, DateTime& time) {
    return Assign(text.empty() ? DateTime() : DateTime::Parse(text), time);
  }
  template <typename T>
  static bool Parse(std::string_view text, T& value) {
    return Assign(T::Parse(text), value);
  }
};

/// A number that indexes a table.
struct Within : Plain {
  Within(int least, int most) : least(least), most(most) {}
  bool Parse(std::string_view text, int& number) const {
    return Plain::Parse(text, number) && number >= least && number <= most;
  }
  int least, most;
};

/// A hero who can be owned, so no boss.
struct OwnableHero : Plain {
  static bool Parse(std::string_view text, HeroId& hero) { return Plain::Parse(text, hero) && hero.IsHero(); }
};

/// An optional value, written `none` when there is none.
template <typename Form = Plain>
struct OrNone {
  std::string_view none = kNoneText;
  Form form{};

  std::string Print(const auto& value) const { return value ? form.Print(*value) : std::string(none); }
  bool Parse(std::string_view text, auto& value) const {
    value.reset();
    return text == none || form.Parse(text, value.emplace());
  }
};

template <typename Form>
Texts PrintEach(const auto& entries, const Form& form) {
  Texts texts;
  texts.reserve(std::size(entries));
  for (const auto& entry : entries) texts.push_back(form.Print(entry));
  return texts;
}

/// Reads one text into each entry; their numbers must agree.
template <typename Form>
bool ParseEach(const auto& texts, auto&& entries, const Form& form) {
  if (texts.size() != std::size(entries)) return false;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!form.Parse(texts[i], entries[i])) return false;
  }
  return true;
}

/// A fixed number of values joined by a separator. The empty text keeps them as they are.
template <typename Form = Plain>
struct Joined {
  std::string_view separator = ",";
  Form form{};

  std::string Print(const auto& entries) const { return Join(PrintEach(entries, form), separator); }
  bool Parse(std::string_view text, auto& entries) const {
    return text.empty() || ParseEach(Split(text, separator), entries, form);
  }
};

/// Any number of values joined by ",". Those beyond `most` are dropped.
template <typename Form = Plain>
struct Listed {
  Form form{};
  std::size_t most = std::numeric_limits<std::size_t>::max();

  std::string Print(const auto& entries) const { return Join(PrintEach(entries, form), ","); }
  bool Parse(std::string_view text, auto& entries) const {
    auto texts = Split(text, ",");
    texts.resize(text.empty() ? 0 : std::min(texts.size(), most));
    entries.resize(texts.size());
    return ParseEach(texts, entries, form);
  }
};

/// The positions of the flags that equal `listed`, joined by ",".
struct Positions {
  bool listed = true;

  std::string Print(const auto& flags) const {
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < std::size(flags); ++i) {
      if (flags[i] == listed) positions.push_back(i);
    }
    return Join(positions, ",");
  }
  bool Parse(std::string_view text, auto& flags) const {
    std::vector<int> positions;
    if (!Listed<Within>{{0, static_cast<int>(std::size(flags)) - 1}}.Parse(text, positions)) return false;
    std::fill(flags.begin(), flags.end(), !listed);
    for (const int position : positions) flags[position] = listed;
    return true;
  }
};

// In the makers, `part` is a member of the record, or a function from the record to a reference or a span.

template <typename Part, typename Form = Plain>
Field Value(std::string tag, Part part, Form form = {}) {
  return {std::move(tag), Field::Shape::Value,
          [=](const SavedRecord& record) {
            Texts texts;
            texts.push_back(form.Print(std::invoke(part, record)));
            return texts;
          },
          [=](const Texts& texts, SavedRecord& record) {
            auto&& target = std::invoke(part, record);
            return form.Parse(texts.front(), target);
          }};
}

template <typename Part>
Field FlagList(std::string tag, Part part) {
  return Value(std::move(tag), part, Positions{});
}

template <typename Part>
Field NumberList(std::string tag, Part part) {
  return Value(std::move(tag), part, Joined{});
}

/// One child for each entry.
template <typename Part, typename Form = Plain>
Field Entries(std::string tag, Part part, Form form = {}) {
  return {std::move(tag), Field::Shape::List,
          [=](const SavedRecord& record) { return PrintEach(std::invoke(part, record), form); },
          [=](const Texts& texts, SavedRecord& record) {
            return ParseEach(texts, std::invoke(part, record), form);
          }};
}

template <typename Part, typename Form = Plain>
Field GrowingEntries(std::string tag, Part part, Form form = {}) {
  Field field = Entries(std::move(tag), part, form);
  field.shape = Field::Shape::GrowingList;
  field.parse = [=](const Texts& texts, SavedRecord& record) {
    auto& entries = std::invoke(part, record);
    entries.resize(texts.size());
    return ParseEach(texts, entries, form);
  };
  return field;
}

/// One entry of an array of the record, as a part.
template <typename Member>
auto EntryOf(Member member, int position) {
  return [=](auto& record) -> auto& { return (record.*member)[position]; };
}

/// A group whose element is the field itself.
inline Group OwnGroup(int recordGroup, Field field) {
  return {.recordGroup = recordGroup, .tag = field.tag, .fields = {field}, .isOwnField = true};
}

}  // namespace veyloran::save
