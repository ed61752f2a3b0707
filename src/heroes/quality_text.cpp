#include "heroes/quality_text.h"

#include "hub/widgets/small_widgets.h"

namespace veyloran::heroes {
namespace {

/// Pure violet and red are as dark as the lacquer and the ink round them.
constexpr std::array kLitColors{kQualityColors[0], kQualityColors[1], Color::Rgb(0xf090ff), kQualityColors[3],
                                Color::Rgb(0xff8878)};

}  // namespace

void WriteInQuality(Label& label, std::string_view text, int quality) {
  label.SetText(text).SetColor(kLitColors.at(quality));
}

void ColorQualityTabs(const KeyParent& tabs) {
  for (int quality = 0; quality < std::ssize(kLitColors); ++quality)
    tabs.Child(quality + 1).Get<Label>("off/label").SetColor(kLitColors[quality]);
}

}  // namespace veyloran::heroes
