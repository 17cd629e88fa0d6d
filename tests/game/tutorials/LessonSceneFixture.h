// The game's main scene with a lesson or a tip running, and a finger that follows it: waits on real
// frames, links drawn square by square through the board's hit testing, taps that close story dialogs,
// and what the player sees of the board, the step dialog and the arrows.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"
#include "game/battle/combat/Enemy.h"
#include "game/player/UserHeroData.h"
#include "game/presentation/FocusArrow.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/scenes/BattleSceneFixture.h"

using Cell = std::pair<int, int>;
using Link = std::vector<Cell>;

class LessonSceneFixture : public BattleSceneFixture {
protected:
    TutorialManager* tutorials() const { return TutorialManager::instance(); }
    bool WaitFor(const std::function<bool()>& done, double seconds = 15) {
        for (double waited = 0; waited < seconds; waited += testing_support::EngineTest::kFrame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // Ready for a link: the board takes the finger and its squares have landed.
    bool TakesLinks() const {
        MouseManager* mouse = scene->mouse.Get();
        return mouse->currentState == &mouse->readyState ||
               (mouse->currentState == &mouse->drawState && !mouse->drawState.currentLine &&
                !mouse->drawState.waitingForLinkClear);
    }
    bool UntilBoardTakesLinks() {
        const bool ready = WaitFor([this] { return TakesLinks(); });
        Frames(40);
        return ready && TakesLinks();
    }
    GridSquare* Square(Cell cell) const { return scene->grid->GetGridSquare(cell.first, cell.second); }
    void Draw(const Link& link) {
        engine::Pointer::Press(ScreenOf(Square(link[0])->gameObject()));
        Frames(2);
        for (size_t i = 1; i < link.size(); ++i) {
            engine::Pointer::Move(ScreenOf(Square(link[i])->gameObject()));
            Frames(2);
        }
        engine::Pointer::Release();
        Frames(3);
    }
    // A tap beside the step dialog's panel, which the panel itself would take.
    void TapAnywhere() {
        const Dialog* dialog = tutorials()->currentDialog.Get();
        const bool panelHigh =
            dialog && dialog->mainParent && ScreenOf(dialog->mainParent.Get()).y > HEIGHT * 0.6f;
        engine::Pointer::Tap({WIDTH / 2.0f, HEIGHT * (panelHigh ? 0.2f : 0.8f)});
        Frames(2);
    }

    // The board as the player sees it, from the top row down: a space for a hidden square.
    std::vector<std::string> VisibleBoard() const {
        std::vector<std::string> lines;
        for (int row = Grid::rows - 1; row >= 0; --row) {
            std::string line;
            for (int col = 0; col < Grid::cols; ++col) {
                const GridSquare* square = scene->grid->GetGridSquare(col, row);
                line += square && square->gameObject()->activeSelf()
                            ? ColorEnumHelper::ColorEnumToChar(square->state.color)
                            : " ";
            }
            lines.push_back(line);
        }
        return lines;
    }
    static std::vector<std::string> Hidden(int rows, int cols) {
        return std::vector<std::string>(rows, std::string(cols, ' '));
    }
    // Every square of the board shows.
    bool AllShow() const {
        for (const std::string& line : VisibleBoard())
            if (line.find(' ') != std::string::npos) return false;
        return true;
    }
    std::string DialogText() const {
        const Dialog* dialog = tutorials()->currentDialog.Get();
        return dialog && dialog->contentText ? dialog->contentText->text() : "";
    }
    bool DialogShowing() const {
        const Dialog* dialog = tutorials()->currentDialog.Get();
        return dialog && dialog->gameObject()->activeInHierarchy() && dialog->mainParent->activeInHierarchy();
    }
    // The arrows and fingers on the flying layer, by caption ("" for none).
    std::vector<std::string> Pointers(const char* name) const {
        std::vector<std::string> captions;
        engine::Object* layer = FlyingIconManager::instance()->flyingIconsParent.Get();
        for (int i = 0; i < layer->childCount(); ++i)
            if (engine::Object* child = layer->GetChild(i); child->name == name && !child->isPendingDestroy())
                captions.push_back(child->GetComponent<FocusArrow>()->text->text());
        return captions;
    }
    std::vector<std::string> FlyingTexts() const {
        std::vector<std::string> texts;
        engine::Object* layer = FlyingIconManager::instance()->flyingIconsParent.Get();
        for (int i = 0; i < layer->childCount(); ++i)
            if (engine::Object* child = layer->GetChild(i);
                child->name == "FlyingText" && !child->isPendingDestroy())
                texts.push_back(child->GetComponent<engine::Text>()->text());
        return texts;
    }
    std::string Feedback() const {
        const engine::Text* text = scene->battle->tutorialFeedbackText.Get();
        return text && text->gameObject()->activeSelf() ? text->text() : "";
    }
    Enemy* FirstLiveEnemy() const {
        for (const auto& enemy : scene->levels->GetLiveEnemies())
            if (enemy) return enemy.Get();
        return nullptr;
    }
    // A link of that colour the board holds now, or none.
    Link LinkOf(ColorEnum color) const {
        for (const auto& handle : scene->grid->gridSquares) {
            GridSquare* square = handle.Get();
            if (!square || !square->CanLink() || square->state.color != color) continue;
            const std::vector<GridSquare*> found = scene->grid->FindHintLinkFrom({square});
            if (found.size() == 4 && found.front()->state.color == color) {
                Link link;
                for (const GridSquare* part : found) link.push_back({part->state.col, part->state.row});
                return link;
            }
        }
        return {};
    }
    Link AnyLink() const {
        scene->grid->FindHint();
        Link link;
        for (const auto& square : scene->grid->_cachedHint)
            if (const GridSquare* part = square.Get()) link.push_back({part->state.col, part->state.row});
        return link;
    }

    // The text of the current step, "" between steps or for a step without one.
    std::string StepText() const {
        const TutorialManager* manager = tutorials();
        return manager->currentStep && manager->currentStep->content ? *manager->currentStep->content : "";
    }
    std::string ScriptId() const {
        const Tutorial* script = tutorials()->tutorial;
        return script ? script->id : "";
    }
    bool UntilStepText(const std::string& text, double seconds = 15) {
        return WaitFor([this, &text] { return StepText() == text; }, seconds);
    }
    // Every visible square of the link, of the colours given first, else the link with the most squares
    // of the heroes' colours; none while no such link shows.
    Link PickVisibleLink(const std::vector<ColorEnum>& prefer) const {
        auto visible = [this](const Link& link) {
            for (const Cell& cell : link)
                if (!Square(cell)->gameObject()->activeInHierarchy()) return false;
            return link.size() >= 2;
        };
        for (ColorEnum color : prefer)
            if (Link link = LinkOf(color); visible(link)) return link;
        Link link;
        for (const GridSquare* square : PickLink()) link.push_back({square->state.col, square->state.row});
        return visible(link) ? link : Link{};
    }
    // A player who links whatever the board offers until done, for at most `seconds` of the game's
    // time; with weakWaves set, every badbot of each wave is left 1 health once the wave is there. Frames
    // are laid out but not drawn meanwhile.
    bool PlayUntil(const std::function<bool()>& done, double seconds,
                   const std::vector<ColorEnum>& prefer = {}) {
        NotDrawing offWhilePlaying;
        const double start = engine().time();
        while (engine().time() - start < seconds) {
            if (done()) return true;
            if (Over()) break;
            if (weakWaves) Weaken();
            // Each link adds time to the turn: a player who never stops would never end one.
            if (scene->battle->turnsTaken != turnOfLinks) {
                turnOfLinks = scene->battle->turnsTaken;
                linksThisTurn = 0;
            }
            const bool timed = !Timer::instance()->paused;
            if (!TakesLinks() || scene->battle->turnStopped || scene->mouse->suspendInput ||
                (timed && linksThisTurn >= LINKS_PER_TURN)) {
                Frames(1);
                continue;
            }
            const Link link = PickVisibleLink(prefer);
            if (link.empty()) {
                Frames(1);
                continue;
            }
            Draw(link);
            // The refill lands before the next link: a finger on a falling square misses it.
            Frames(SETTLE_FRAMES);
            ++linksDrawn;
            ++linksThisTurn;
        }
        return done();
    }
    bool PlayToWin(double seconds = 300) {
        weakWaves = true;
        return PlayUntil([this] { return Over(); }, seconds) && scene->wall->currentHealth() > 0;
    }
    // The step dialog's panel stands at the board's position plus the offsets, in the board's layout, or
    // straight above or below that point where it would cover one of the team's nanobots, clear of them.
    void ExpectDialogBesideBoard(float xOffset, float yOffset) const {
        const Dialog* dialog = tutorials()->currentDialog.Get();
        ASSERT_NE(dialog, nullptr);
        const engine::Vec3 expected = Tutorial::WorldPointBeside(scene->grid->gameObject(), xOffset, yOffset);
        const engine::Vec3 panel = dialog->mainParent->transform.position();
        EXPECT_NEAR(panel.x, expected.x, 1);
        if (std::fabs(panel.y - expected.y) <= 1) return;
        const engine::Rect box = Tutorial::ScreenBox(dialog->mainParent.Get());
        for (const auto& member : scene->team->heroes) {
            const engine::Rect hero = Tutorial::ScreenBox(member ? member->gameObject() : nullptr);
            EXPECT_FALSE(hero.width > 0 && box.x < hero.x + hero.width && hero.x < box.x + box.width &&
                         box.y < hero.y + hero.height && hero.y < box.y + box.height)
                << "moved from " << expected.y << " to " << panel.y << " yet over a nanobot";
        }
    }
    std::string LiveEnemyNames() const {
        std::string names;
        for (const auto& enemy : scene->levels->GetLiveEnemies()) {
            const Health* health = enemy->GetComponent<Health>();
            names += " " + enemy->gameObject()->name + ":" + std::to_string(health->currentHealth()) + "/" +
                     std::to_string(health->maxHealth) + (enemy->destroyed ? " destroyed" : "");
        }
        return names;
    }
    // Where the battle stands, for a failure's message.
    std::string Status() const {
        return "wave " + std::to_string(scene->levels->currentWave) + ", over " + std::to_string(Over()) +
               ", wall " + std::to_string(scene->wall->currentHealth()) + ", script '" + ScriptId() +
               "', step '" + StepText() + "', turn stopped " + std::to_string(scene->battle->turnStopped) +
               ", takes links " + std::to_string(TakesLinks()) + ", input suspended " +
               std::to_string(scene->mouse->suspendInput) + ", link " +
               std::to_string(PickVisibleLink({}).size()) + ", live " +
               std::to_string(scene->levels->GetLiveEnemies().size()) + LiveEnemyNames() + ", clock paused " +
               std::to_string(Timer::instance()->paused) + ", turns " +
               std::to_string(scene->battle->turnsTaken) + ", links drawn " + std::to_string(linksDrawn) +
               ", trees paused " + std::to_string(AnimationManager::instance()->paused) + ", trees " +
               std::to_string(AnimationManager::instance()->rootPendingActions.size()) + ", turn timer " +
               std::to_string(scene->battle->timerAction != nullptr) + ", time done " +
               std::to_string(scene->battle->timeDone) + ", clock " + std::to_string(Timer::instance()->time);
    }
    // The player owns the bots the lessons before that level deal, and the first team takes them as room
    // allows: the team of a player who has come this far.
    void OwnTheLessonBots(int beforeLevel) {
        const std::vector<std::pair<int, const char*>> dealt = {
            {1, "1_CC_gremillion_purple"}, {2, "3_UC1_decimator_green"}, {2, "3_UC1_sentinel_green"},
            {2, "3_UC1_gremillion_green"}, {3, "1_CC_verdant_ltblue"},   {4, "1_CC_retrobot_green"},
            {5, "1_CC_sentinel_red"}};
        for (const auto& [level, bot] : dealt)
            if (level < beforeLevel) scene->users->userData->AddHero(std::make_shared<UserHeroData>(bot));
    }
    // The badbots on the field down to 1 health each.
    void Weaken() {
        for (const auto& enemy : scene->levels->GetLiveEnemies())
            if (Health* health = enemy ? enemy->GetComponent<Health>() : nullptr;
                health && health->maxHealth > 1)
                health->StartGame(nullptr, 1);
    }

    // How many links the player makes in a turn before it lets the turn timer run out.
    static constexpr int LINKS_PER_TURN = 3;
    static constexpr int SETTLE_FRAMES = 20;
    int turnOfLinks = -1;
    int linksThisTurn = 0;
    bool weakWaves = false;
};
