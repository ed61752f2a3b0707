#include <cstring>
#include <unordered_set>

#include "minigame/mini_game_scene.h"
#include "platform/ui/label.h"
#include "support/test_game.h"

namespace veyloran::minigame {
namespace {

/// A frame's triangles in drawing order, each known as the field's or as drawn over it (HUD, panels, tips).
struct Triangle {
  Rect box;
  bool field = false;
  bool marked = false;  ///< has a vertex of the marked colour
};

/// Plays the mini-game and looks at what its frames draw where.
class FieldAndHud : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver.Play("login\n click /mini-game\n wait-for 关卡"));
    game().data.NowBlood = game().data.MaxBlood = 1e6;
  }
  MainSG& game() { return dynamic_cast<MiniGameScene&>(driver.game().platform().scenes.current()).game(); }
  Node& root() { return driver.stage().root(); }

  /// The field's triangles are those that the frame still has with all above the field hidden.
  std::vector<Triangle> Drawn(std::optional<Color> marked = std::nullopt) {
    const auto key = [](const Vertex& vertex) {
      std::string bytes(sizeof vertex, '\0');
      std::memcpy(bytes.data(), &vertex, sizeof vertex);
      return bytes;
    };
    std::vector<Node*> above;
    for (Node* node : root().children()) {
      if (node == &root().Get("field") || !node->active()) continue;
      above.push_back(node);
      node->SetActive(false);
    }
    driver.stage().Draw(list, kScreenSize);
    std::unordered_set<std::string> field;
    for (const DrawList::Batch& batch : list.batches())
      for (const Vertex& vertex : batch.vertices) field.insert(key(vertex));
    for (Node* node : above) node->SetActive(true);

    driver.stage().Draw(list, kScreenSize);
    std::vector<Triangle> triangles;
    for (const DrawList::Batch& batch : list.batches()) {
      for (size_t first = 0; first + 2 < batch.indices.size(); first += 3) {
        const Vertex& corner = batch.vertices[batch.indices[first]];
        Triangle triangle{{corner.position, corner.position}, true};
        for (size_t i = first; i < first + 3; ++i) {
          const Vertex& vertex = batch.vertices[batch.indices[i]];
          triangle.box = triangle.box.Including(vertex.position);
          triangle.field = triangle.field && field.contains(key(vertex));
          triangle.marked = triangle.marked || (marked && vertex.color.r == marked->r &&
                                                vertex.color.g == marked->g && vertex.color.b == marked->b);
        }
        triangles.push_back(triangle);
      }
    }
    return triangles;
  }

  TestGame driver{{}};
  DrawList list;
};

TEST_F(FieldAndHud, TheWholeCrowdIsDrawnBeforeTheHud) {
  Field& field = game().field;
  // Damaged foes print a decimal, elites are tinted, and every kind of shot flies among them.
  int placed = 0;
  for (float x = -8.6F; x <= 8.6F; x += 0.45F) {
    for (const float y : {-4.8F, -4.3F, -3.8F, 3.7F, 4.3F, 4.9F}) {
      EnemyMove& enemy = field.enemies.emplace_back(field.foeContacts, Vec2{x, y}, 1e6F, placed % 5 == 0);
      enemy.Blood = 123456.5F;
      const auto kind = static_cast<ShotKind>(placed++ % 6);
      field.shots.push_back({.kind = kind, .position = {x + 0.2F, y}, .Hurt = 1, .EndPosi = {x + 6, y}});
    }
  }
  game().ClickArm(kFan);
  driver.Frame();

  const std::vector<Triangle> drawn = Drawn();
  int underTheHud = 0;
  for (auto above = drawn.begin(); above != drawn.end(); ++above) {
    if (above->field) continue;
    for (auto later = above + 1; later != drawn.end(); ++later)
      ASSERT_FALSE(later->field && later->box.Overlaps(above->box))
          << "a field triangle round (" << later->box.centre().x << ", " << later->box.centre().y
          << ") pixels is drawn over the HUD";
    underTheHud += static_cast<int>(std::ranges::count_if(drawn.begin(), above, [&](const Triangle& under) {
      return under.field && under.box.Overlaps(above->box);
    }));
  }
  EXPECT_GT(underTheHud, 1000) << "the crowd does not reach under the HUD";
}

TEST_F(FieldAndHud, ZoneCaptionsStayInSightClearOfTheHud) {
  constexpr Color kMarked = Color::Rgb(0x12fe34);
  root().Get<Label>("field/caption").SetColor(kMarked);
  // Where the player stands: the stage zones under the weapon key and the weapon bar, the gate under the
  // player panel, under the enemy panel and under the stage banner, and the stage zones at the sides.
  for (const Vec2 player : {Vec2{2.5F, 3.8F}, Vec2{-2.5F, 3.8F}, Vec2{7, 1.3F}, Vec2{-7, 1.3F}, Vec2{0, 1.6F},
                            Vec2{-11.5F, 0}, Vec2{11.5F, 0}}) {
    game().field.MoveWorld(player * -kFieldUnit);
    driver.Frame();
    const std::vector<Triangle> drawn = Drawn(kMarked);
    const auto captions = std::ranges::count_if(drawn, &Triangle::marked);
    EXPECT_GT(captions, 4) << "standing at " << player.x << ", " << player.y;
    for (const Triangle& caption : drawn) {
      if (!caption.marked) continue;
      EXPECT_TRUE(std::ranges::none_of(
          drawn, [&](const Triangle& hud) { return !hud.field && hud.box.Overlaps(caption.box); }))
          << "a caption round (" << caption.box.centre().x << ", " << caption.box.centre().y
          << ") pixels lies under the HUD, standing at " << player.x << ", " << player.y;
    }
  }
}

TEST_F(FieldAndHud, ATipOverTheCardPanelCoversNoCardAndNoKey) {
  ASSERT_TRUE(driver.Play("wait-for 升级\n wait 0.5\n click 领取\n expect-tip 请先选择一个奖励\n wait 0.3"));
  const Rect tip = root().Get("TipsInfor/strip").VisibleBox();
  EXPECT_FALSE(tip.empty());
  for (const char* part : {"cards/0", "cards/1", "cards/2", "redraw", "take", "take-all"})
    EXPECT_FALSE(root().Get(fmt::format("RewardInter/{}", part)).VisibleBox().Overlaps(tip)) << part;
}

}  // namespace
}  // namespace veyloran::minigame
