#pragma once

#include "record/attribute.h"

namespace veyloran {

/// The list that takes `bonuses` away again.
inline AttributeList Negated(AttributeList bonuses) {
  for (AttributeAmount& bonus : bonuses) bonus.amount = -bonus.amount;
  return bonuses;
}

}  // namespace veyloran
