#pragma once

#include <string_view>

namespace veyloran {

std::string_view Version();
/// The text of config/settings.toml as it was when the program was built.
std::string_view DefaultSettingsText();

}  // namespace veyloran
