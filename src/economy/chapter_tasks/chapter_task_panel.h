#pragma once

#include "economy/common/granting_panel.h"

namespace veyloran::economy {

/// The pop-up that lists the bonus of every chapter.
class AllChapterAttribute : public Popup {
 public:
  using Popup::Popup;
  void ChapterAttributeBarShow();

 private:
  ScrollView& ChapterAttributeParent = view.Get<ScrollView>("chapters");
};

/// The chapter task board, with the bonus gained so far.
class MainTaskFunction : public GrantingPanel {
 public:
  explicit MainTaskFunction(Site site);
  void StartState() override;
  void CloseState() override { allChapters_.Close(); }

 private:
  void TaskBarShow() const;
  void AttributeShow() const;
  /// Claims a task that is done, and leads to where any other is done.
  void ClickGoToData(int task);
  void SendMTReceive(int task);

  Node& TaskBarParent = view.Get("tasks");
  AllChapterAttribute allChapters_{Part("all-chapters")};
};

}  // namespace veyloran::economy
