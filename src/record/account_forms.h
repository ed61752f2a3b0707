#pragma once

#include <string_view>

namespace veyloran {

// The forms that the login screens and the backend both insist on.

/// One or more ASCII letters and digits, and nothing else.
bool IsNumAndEnCh(std::string_view text);
/// From `least` to `most` characters long.
bool IsLimitNum(std::string_view text, int least, int most);
/// An account name or a password: 8 to 15 letters and digits.
bool IsCredential(std::string_view text);
/// Whether the text, trimmed, is a mobile number.
bool CheckPhone(std::string_view text);
/// An identity number: 17 digits and their check character (GB 11643-1999). Its date and region are not
/// tested.
bool Verification(std::string_view number);

}  // namespace veyloran
