#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "platform/base/random.h"

namespace veyloran {

/// Dice that fall as the test says. A draw too many, one out of its range and a leftover all fail the test.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(std::deque<int> draws = {}) : Random(0), draws_(std::move(draws)) {}
  ~ScriptedRandom() override { EXPECT_TRUE(draws_.empty()) << draws_.size() << " draws were not used"; }

  using Random::Next;
  int Next(int bound) override {
    if (draws_.empty()) {
      ADD_FAILURE() << "a draw below " << bound << " was not in the script";
      return 0;
    }
    const int draw = draws_.front();
    draws_.pop_front();
    EXPECT_LT(draw, std::max(bound, 1));
    return draw;
  }

 private:
  std::deque<int> draws_;
};

}  // namespace veyloran
