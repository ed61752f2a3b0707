#pragma once

#include <string>

#include "platform/base/date_time.h"
#include "platform/scene/node.h"

namespace veyloran {

/// The tip line, `<tip-line/>`: one short text that shows and goes. A second tip only replaces the text.
class ActiveFalse : public Node {
 public:
  using Node::Node;

  /// An empty tip shows nothing.
  void TipsUpdate(std::string_view tip);
  /// The same, and the line stands at `position` until it goes.
  void TipsUpdate2(std::string_view tip, Vec2 position);
  /// Takes the line away before its time.
  void Hide();
  /// The last tip shown, also after it has gone.
  const std::string& tip() const;

 private:
  void SetActiveFalse();
};

/// `<wait-panel/>`: blocks the screen while a reply is awaited, and hides itself at its deadline.
class WaitPanel : public Node {
 public:
  using Node::Node;

  void Show(Seconds longest);
  void Hide() { SetActive(false); }
  void Built() override;

 private:
  DateTime shownAt_;
  DateTime deadline_;
};

}  // namespace veyloran
