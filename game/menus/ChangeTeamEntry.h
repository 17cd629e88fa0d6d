// One row of the team editor: an owned bot's card with its attack, health, repair and weight, its
// description, level badge, colour frame and leader crown; light keylines for members of the edited team,
// dark ones for the others; while selected, the "Use" or "Move" button and the information button. Rows
// are pooled: the editor gives a row its bot, clears its selection and refreshes it on every hand-out.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/battle/combat/HeroCropTarget.h"
#include "game/menus/HeroEntry.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class ChangeTeamView;

class ChangeTeamEntry : public HeroEntry, public HeroCropTarget {
public:
    // The colour of the keylines of bots outside the edited team.
    static constexpr engine::Color darkKeylineColor = engine::Color::FromBytes(80, 80, 80, 255);
    // The portrait's size at crop scale 1.
    static constexpr float PORTRAIT_SIZE = 420;

    engine::Handle<engine::Text> attack;
    engine::Handle<engine::Text> health;
    engine::Handle<engine::Text> recovery;
    engine::Handle<engine::Text> weight;
    engine::Handle<engine::Text> description;
    engine::Handle<engine::Text> levelText;
    // The leader mark.
    engine::Handle<engine::Image> crown;
    // Shown when the bot can be upgraded now.
    engine::Handle<engine::Image> upgradeableIcon;
    engine::Handle<engine::Image> frameImage;
    // The rarity badge behind the level.
    engine::Handle<engine::Image> levelBG;
    // Shown while the row is not selected.
    std::vector<engine::Handle<engine::Object>> hideForButtons;
    // The Use/Move and information buttons, shown while the row is selected.
    std::vector<engine::Handle<engine::Object>> buttons;
    std::vector<engine::Handle<engine::Image>> keylines;
    engine::Handle<engine::Text> useButtonText;
    // The row is selected; set by the editor.
    bool focused = false;

    void RefreshUI() override;
    // Places the portrait at (xOffset, yOffset) at PORTRAIT_SIZE times the scale.
    void OldCrop(float xOffset, float yOffset, float scale) override;
    const CharacterData* CroppedRecord() const override { return characterData; }
    // The row's tap area and buttons: each hands the row to the editor above it.
    void HandleClick();
    void HandleUseClick();
    void HandleInfoClick();

private:
    ChangeTeamView* Editor() const;
};
