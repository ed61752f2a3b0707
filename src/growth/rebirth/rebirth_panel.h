#pragma once

#include "growth/rebirth/conversion_page.h"
#include "growth/rebirth/rebirth_page.h"

namespace veyloran::growth {

/// The rebirth hall's window, with a page for rebirth and one for conversion.
class RebronFunction : public Panel {
 public:
  explicit RebronFunction(Site site);
  void StartState() override { GenClass.CionPicture(props::kSoul); }
  void CloseState() override { BerebronShow(0); }

 private:
  /// Shows a page, with both slots empty.
  void BerebronShow(int page);

  KeyParent& SwitchKey = view.Get<KeyParent>("tabs");
  RebirthPage rebirth_{Part("rebirth-page"), view};
  ConversionPage conversion_{Part("conversion-page"), Part("fragment-picker")};
  int PageNum = 0;
};

}  // namespace veyloran::growth
