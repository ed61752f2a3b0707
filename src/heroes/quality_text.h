#pragma once

#include <string_view>

#include "platform/ui/widgets.h"

namespace veyloran::heroes {

/// Writes a text in the colour of a quality, light enough to be read on lacquer.
void WriteInQuality(Label& label, std::string_view text, int quality);
/// Colours the captions of the tabs after the first, one for each quality.
void ColorQualityTabs(const KeyParent& tabs);

}  // namespace veyloran::heroes
