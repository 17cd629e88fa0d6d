/*
 * Builds the object trees of the team choice and the team editor in code and ties their components
 * to the parts. Each function that returns a Template gives it a lambda that sizes the root, adds
 * the component, creates the children and stores handles to them in the component's fields. The
 * templates nest through prefab fields: the select view holds the box, the box holds the bot card,
 * and the editor's pool holds the row. Positions count upwards in y, so parts hung from a top edge
 * have a negative y.
 */
#include "game/menus/TeamTemplates.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/HeroCropHelper.h"
#include "game/menus/ChangeTeamEntry.h"
#include "game/menus/ChangeTeamView.h"
#include "game/menus/SelectTeamView.h"
#include "game/menus/TeamBox.h"
#include "game/menus/TeamBoxEntry.h"
#include "game/presentation/IconInText.h"
#include "game/presentation/ObjectPool.h"
#include "game/presentation/ObjectPoolEntry.h"
#include "game/presentation/TemplateParts.h"

using engine::Alignment;
using engine::Color;
using engine::FontStyle;
using engine::Object;
using engine::Vec2;
using Parts = TemplateParts;

namespace {

constexpr Color NIGHT = Color::FromBytes(24, 32, 58);
constexpr Color GOLD = Color::FromBytes(246, 192, 58);
// Used as both anchor and pivot, it makes x the distance between the left edges of parent and
// child, and y the offset from the parent's middle.
constexpr Vec2 LEFT_MIDDLE{0, 0.5f};
// The editor's visible part: the screen above the navigation bar.
constexpr float WINDOW_HEIGHT = 1818;

// A stat icon and its number, left to right from `x`.
engine::Text* Stat(Object* parent, const char* name, const char* icon, float x, float y, int fontSize,
                   Color color = Color::White()) {
    Object* holder = Parts::Place(parent, name, LEFT_MIDDLE, LEFT_MIDDLE, {x, y}, {200, 70});
    Parts::Decoration(Parts::Place(holder, "Icon", LEFT_MIDDLE, LEFT_MIDDLE, {0, 0}, {60, 60}), icon);
    // The icon ends at 60, so the number starts 8 units after it and its box ends at 200, the
    // holder's width.
    engine::Text* value =
        Parts::Words(Parts::Place(holder, "Value", LEFT_MIDDLE, LEFT_MIDDLE, {68, 0}, {132, 70}), fontSize,
                     Alignment::MiddleLeft, color, FontStyle::Bold);
    // A number never breaks across lines: a wide one runs on to the right.
    value->SetHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
    return value;
}

// A small labelled button.
Object* SmallButton(Object* parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                    const char* label, engine::Text** text = nullptr) {
    // The pivot is the centre, so `position` places the button's middle: the editor's 210 wide
    // "Done" at x -130 ends 25 units short of the right edge.
    Object* button = Parts::Place(parent, name, anchor, {0.5f, 0.5f}, position, size);
    Parts::Picture(button, "button");
    engine::Text* words = Parts::Words(Parts::Fill(button, "Label"), 44, Alignment::MiddleCenter,
                                       Color::White(), FontStyle::Bold);
    words->SetText(label);
    // Handed out for callers that move the label or let their component change it later.
    if (text) *text = words;
    return button;
}

}  // namespace

engine::Template TeamTemplates::ChangeTeamView() {
    return engine::Template("ChangeTeamView", [](Object& root) {
        Parts::FullScreen(root);
        // Switched off before the view is added, so the view's fields are filled while the screen
        // is still inactive.
        root.SetActive(false);
        auto* view = root.AddComponent<::ChangeTeamView>();
        // TeamSums::DescribeBonus looks for these two on its host's own object, and without the
        // AbilityUser it returns an empty text.
        root.AddComponent<GameCharacter>();
        root.AddComponent<AbilityUser>();
        Parts::Picture(Parts::Fill(&root, "Background"), "white", NIGHT);
        Parts::Decoration(Parts::Fill(&root, "Backdrop"), "menuBackground", Color(1, 1, 1, 0.35f));
        view->teamNameText =
            Parts::Words(Parts::Place(&root, "Title", {0.5f, 1}, {0.5f, 1}, {0, -40}, {700, 110}), 78,
                         Alignment::MiddleCenter, Color::White(), FontStyle::Bold);
        // The window runs from the top of the screen down to the navigation bar.
        Object* window = Parts::Place(&root, "Scroll", {0.5f, 1}, {0.5f, 1}, {0, 0},
                                      {::ChangeTeamView::CONTENT_WIDTH, WINDOW_HEIGHT});
        // Fully transparent, so the window has a surface of its own while the backdrop still shows
        // through.
        Parts::Picture(window, "white", Color(1, 1, 1, 0));
        // Clips the content to the window, so that rows scrolled past its lower edge do not show
        // over the navigation bar.
        window->AddComponent<engine::RectMask>();
        // Anchored and pivoted at the top, so a change of height moves the lower edge and leaves
        // the top where it is.
        Object* content = Parts::Place(window, "Content", {0.5f, 1}, {0.5f, 1}, {0, 0},
                                       {::ChangeTeamView::CONTENT_WIDTH, view->scrollHeight});
        auto* scroll = window->AddComponent<engine::ScrollView>();
        scroll->content = &content->transform;
        scroll->horizontal = false;
        view->scrollParent = scroll;
        view->scrollContent = content;

        view->teamNameText = Parts::Words(Parts::HangTopLeft(content, "Title", {261, -10}, {600, 90}), 70,
                                          Alignment::MiddleCenter, Color::White(), FontStyle::Bold);
        // Captions over the leader slot and the other four.
        Parts::Words(Parts::HangTopLeft(content, "LeaderCaption", {30, -95}, {700, 70}), 50,
                     Alignment::MiddleLeft, GOLD, FontStyle::Bold)
            ->SetText("Leader");
        Object* bonus = Parts::HangTopLeft(content, "TeamBonus", {30, -340}, {1060, 150});
        view->teamBonusText = Parts::Words(bonus, 40, Alignment::MiddleLeft, Color::White());
        // Sits on the text's own object, the place where TeamBox looks for it on its bonus text
        // too.
        bonus->AddComponent<IconInText>();

        // The team's sums, its weight and the sort control, between the team and the list.
        Object* strip =
            Parts::HangTopLeft(content, "TeamStats", {0, -1290}, {::ChangeTeamView::CONTENT_WIDTH, 280});
        Parts::Decoration(strip, "white", Color(1, 1, 1, 0.92f));
        // The four sums stand 260 apart and are 200 wide, which leaves 60 between them. Their y of
        // 60 keeps them in the strip's upper half, above the captions and the sort button.
        view->healthText = Stat(strip, "Health", "health", 40, 60, 52, TemplateParts::INK);
        view->damageText = Stat(strip, "Damage", "damage", 300, 60, 52, TemplateParts::INK);
        view->recoveryText = Stat(strip, "Recovery", "recovery", 560, 60, 52, TemplateParts::INK);
        view->costText = Stat(strip, "Cost", "cost", 820, 60, 52, TemplateParts::INK);
        // Wider than the 132 that Stat gives a value: it starts at 820 + 68 = 888 and so ends at
        // 1108.
        view->costText->transform().SetSizeDelta({220, 70});
        // A tap on a sum explains it.
        constexpr Vec2 BELOW{40, -130};
        // The text's parent is the holder made by Stat, so the tip belongs to the icon and the
        // number together.
        Parts::Tip(view->healthText->transform().parent()->gameObject(),
                   "Health: the force field your team builds.", BELOW);
        Parts::Tip(view->damageText->transform().parent()->gameObject(), "Damage: how hard your team hits.",
                   BELOW);
        Parts::Tip(view->recoveryText->transform().parent()->gameObject(),
                   "Recovery: what .ch. links repair.", BELOW);
        // This sum stands farthest right, and its tip is shifted 100 units further left than the
        // others.
        Parts::Tip(view->costText->transform().parent()->gameObject(),
                   "Cost: your team's weight, kept within the limit.", {-60, -130});
        engine::Text* sortText = nullptr;
        Object* sort = SmallButton(strip, "Sort", {1, 0}, {-200, 70}, {340, 100}, "Attack", &sortText);
        // Moves the word to the right of the icon, which takes up 20 to 84 from the button's left
        // edge.
        sortText->transform().SetAnchoredPosition({40, 0});
        view->sortLabel = sortText;
        // The starting picture and the starting word "Attack" stand for the same stat, so change
        // them together.
        view->sortIcon = Parts::Decoration(
            Parts::Place(sort, "Icon", LEFT_MIDDLE, LEFT_MIDDLE, {20, 0}, {64, 64}), "damage");
        Parts::OnTap(sort, view, &::ChangeTeamView::ToggleStat);
        Parts::Words(Parts::Place(strip, "SortCaption", {0, 0}, {0, 0}, {40, 20}, {600, 100}), 44,
                     Alignment::MiddleLeft, TemplateParts::INK, FontStyle::Bold)
            ->SetText("Other bots");
        // Starts at the same corner as the "Other bots" caption and is larger, so while shown it
        // covers the caption with its solid gold.
        Object* instructions =
            Parts::Place(strip, "ReplaceInstructions", {0, 0}, {0, 0}, {40, 20}, {700, 100});
        Parts::Decoration(instructions, "white", GOLD);
        Parts::Words(Parts::Fill(instructions, "Text"), 40, Alignment::MiddleCenter, TemplateParts::INK,
                     FontStyle::Bold)
            ->SetText("Tap a team slot to place this bot");
        instructions->SetActive(false);
        view->replaceInstructions = instructions;

        // A child of the content, so that the list moves with the scrolling; it has no size and
        // serves as an origin.
        Object* holder = Parts::HangTopLeft(content, "EntriesPool", {view->objectPoolXOffset, 0}, {0, 0});
        auto* pool = holder->AddComponent<ObjectPool>();
        // The row template puts an ObjectPoolEntry on its root, next to the row component.
        pool->prefab = TeamTemplates::ChangeTeamEntry();
        view->entriesPool = pool;
        // Created after the pool, so it lies over the rows; at an opacity of 0.2 the row beneath
        // stays readable.
        Object* highlight = Parts::HangTopLeft(content, "Selection", {0, 0}, {ROW_WIDTH, ROW_HEIGHT + 38});
        view->selectionImage = Parts::Decoration(highlight, "white", Color(1, 0.85f, 0.25f, 0.2f));
        highlight->SetActive(false);
        // Over the window.
        Object* help = Parts::Place(&root, "Help", {0, 1}, {0.5f, 0.5f}, {80, -60}, {90, 90});
        Parts::Picture(help, "helpButton");
        Parts::OnTap(help, view, &::ChangeTeamView::HandleHelpClick);
        // Like the help button, a child of the root and not of the content, so it stays in place
        // while the list scrolls.
        Object* close = SmallButton(&root, "Close", {1, 1}, {-130, -60}, {210, 90}, "Done");
        Parts::OnTap(close, view, &::ChangeTeamView::HandleClose);
        view->closeButton = close;
    });
}

engine::Template TeamTemplates::ChangeTeamEntry() {
    return engine::Template("ChangeTeamEntry", [](Object& root) {
        Parts::HangTopLeft(root, {ROW_WIDTH, ROW_HEIGHT});
        root.AddComponent<ObjectPoolEntry>();
        auto* row = root.AddComponent<::ChangeTeamEntry>();
        root.AddComponent<HeroCropHelper>();
        Parts::Picture(&root, "heroBoxBG");
        Parts::OnTap(&root, row, &::ChangeTeamEntry::HandleClick);
        // The outline strokes: top, bottom, left, right.
        const struct {
            const char* name;
            Vec2 anchor, size;
        } strokes[] = {{"KeylineTop", {0.5f, 1}, {ROW_WIDTH, 6}},
                       {"KeylineBottom", {0.5f, 0}, {ROW_WIDTH, 6}},
                       {"KeylineLeft", {0, 0.5f}, {6, ROW_HEIGHT}},
                       {"KeylineRight", {1, 0.5f}, {6, ROW_HEIGHT}}};
        // The anchor doubles as the pivot, which keeps the strokes inside the row: the top one
        // covers the uppermost 6 units and does not stick out.
        for (const auto& stroke : strokes)
            row->keylines.push_back(Parts::Decoration(
                Parts::Place(&root, stroke.name, stroke.anchor, stroke.anchor, {0, 0}, stroke.size),
                "white"));
        Object* mask = Parts::Place(&root, "Mask", LEFT_MIDDLE, LEFT_MIDDLE, {10, 0}, {148, 148});
        mask->AddComponent<engine::RectMask>();
        // The portrait is 420 wide in a mask of 148, so about a third of its width shows at once.
        // It has no picture until the row is filled.
        row->image = Parts::Decoration(
            Parts::Place(mask, "Portrait", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {420, 420}), nullptr);
        // Lies over the mask's rim: it runs from 6 to 162 and the mask from 10 to 158, an overlap
        // of 4 on each side.
        row->frameImage = Parts::Decoration(
            Parts::Place(&root, "Frame", LEFT_MIDDLE, LEFT_MIDDLE, {6, 0}, {156, 156}), "ltblueFrame");
        // Centred 30 units in from the corner and 76 wide, the badge sticks out 8 units past the
        // row's left and lower edges. As a child of the root it is not clipped by the portrait's
        // mask.
        Object* badge = Parts::Place(&root, "Level", {0, 0}, {0.5f, 0.5f}, {30, 30}, {76, 76});
        row->levelBG = Parts::Decoration(badge, "smNumber_common");
        row->levelText = Parts::Words(Parts::Fill(badge, "Number"), 40, Alignment::MiddleCenter,
                                      Color::White(), FontStyle::Bold);
        row->crown = Parts::Decoration(
            Parts::Place(&root, "Crown", {0, 1}, {0.5f, 0.5f}, {30, -20}, {70, 70}), "filledStar", GOLD);
        row->upgradeableIcon = Parts::Decoration(
            Parts::Place(&root, "Upgradeable", {0, 1}, {0.5f, 0.5f}, {150, -24}, {64, 64}), "upgradeSmall");

        // The columns are 200 apart, exactly the width of a Stat, and start 28 units right of the
        // portrait's frame.
        row->attack = Stat(&root, "Attack", "damage", 190, 40, 44);
        row->health = Stat(&root, "Health", "health", 390, 40, 44);
        row->recovery = Stat(&root, "Recovery", "recovery", 590, 40, 44);
        row->weight = Stat(&root, "Weight", "cost", 790, 40, 44);
        Object* about = Parts::Place(&root, "Description", LEFT_MIDDLE, LEFT_MIDDLE, {190, -42}, {900, 76});
        row->description = Parts::Words(about, 34, Alignment::MiddleLeft, Color(1, 1, 1, 0.85f));
        // A description too long for one line takes two at a smaller size.
        row->description->SetResizeTextForBestFit(true);
        row->description->SetResizeTextMinSize(26);
        row->description->SetResizeTextMaxSize(34);
        // The description and the two buttons share the lower half of the row, so it has to be
        // hidden while they show.
        row->hideForButtons.push_back(about);

        engine::Text* useText = nullptr;
        Object* use = SmallButton(&root, "Use", {1, 0.5f}, {-370, -40}, {240, 76}, "Use", &useText);
        // The row keeps the label so that it can change the word on the button.
        row->useButtonText = useText;
        Parts::OnTap(use, row, &::ChangeTeamEntry::HandleUseClick);
        Object* info = SmallButton(&root, "Info", {1, 0.5f}, {-120, -40}, {200, 76}, "Info");
        Parts::OnTap(info, row, &::ChangeTeamEntry::HandleInfoClick);
        row->buttons.push_back(use);
        row->buttons.push_back(info);
        // A row starts with its description visible and its buttons off, the state that
        // hideForButtons and buttons are there to switch.
        use->SetActive(false);
        info->SetActive(false);
    });
}

void TeamTemplates::HoldTeams(::SelectTeamView& view, Object* holder) {
    auto* row = holder->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 24;
    view.allTeamsParent = holder;
    // Inside this class TeamBox() calls the template function below; the component class has to be
    // written ::TeamBox.
    view.teamBoxPrefab = TeamBox();
}

engine::Template TeamTemplates::SelectTeamView() {
    return engine::Template("SelectTeamView", [](Object& root) {
        Parts::FullScreen(root);
        root.SetActive(false);
        auto* view = root.AddComponent<::SelectTeamView>();
        Parts::Picture(Parts::Fill(&root, "Background"), "white", NIGHT);
        Parts::Decoration(Parts::Fill(&root, "Backdrop"), "menuBackground", Color(1, 1, 1, 0.35f));
        Parts::Words(Parts::Place(&root, "Title", {0.5f, 1}, {0.5f, 1}, {0, -60}, {900, 120}), 80,
                     Alignment::MiddleCenter, Color::White(), FontStyle::Bold)
            ->SetText("Teams");
        // Three boxes of 340 with two gaps of 24 take 1068 of the 1100 units. The holder ends 1640
        // below the top, above the navigation bar.
        HoldTeams(*view, Parts::Place(&root, "Teams", {0.5f, 1}, {0.5f, 1}, {0, -220}, {1100, 1420}));
    });
}

engine::Template TeamTemplates::TeamBox() {
    return engine::Template("TeamBox", [](Object& root) {
        root.transform.SetSizeDelta({340, 800});
        auto* box = root.AddComponent<::TeamBox>();
        // RefreshStats passes the box itself as the host of the bonus text, so these two must be
        // on the root and not on a child.
        root.AddComponent<GameCharacter>();
        root.AddComponent<AbilityUser>();
        Parts::Picture(&root, "panel");
        Parts::OnTap(&root, box, &::TeamBox::HandleClick);
        // Load makes CARD_COUNT copies of this under the "Cards" holder on its first run.
        box->teamBoxEntryPrefab = TeamBoxEntry();
        box->teamNameText =
            Parts::Words(Parts::Place(&root, "Name", {0.5f, 1}, {0.5f, 1}, {0, -20}, {300, 80}), 52,
                         Alignment::MiddleCenter, Color::White(), FontStyle::Bold);
        Object* cards = Parts::Place(&root, "Cards", {0.5f, 1}, {0.5f, 1}, {0, -110}, {260, 390});
        auto* grid = cards->AddComponent<engine::GridLayoutGroup>();
        // Two columns take 120 + 14 + 120 = 254 of the 260 units, and five cards fill three rows,
        // 3 * 120 + 2 * 14 = 388 of 390.
        grid->cellSize = {120, 120};
        grid->spacing = {14, 14};
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 2;
        box->teamHerosParent = cards;

        Object* stats = Parts::Place(&root, "Stats", {0.5f, 1}, {0.5f, 1}, {0, -520}, {300, 200});
        // The lines are 70 apart, the height of one Stat, so they stack without overlapping.
        box->healthText = Stat(stats, "Health", "health", 40, 70, 44, Color::White());
        box->damageText = Stat(stats, "Damage", "damage", 40, 0, 44, Color::White());
        box->recoveryText = Stat(stats, "Recovery", "recovery", 40, -70, 44, Color::White());
        // The cards are not listed here because Load switches them off one by one; the name stays
        // visible on an empty team.
        box->hideWhenEmpty.push_back(stats);
        // The leader's bonus fills the box under the sums, clear of the box's rim.
        Object* bonus = Parts::Inset(&root, "Bonus", 36, 36, 720, 36);
        // The crown and its label have handles of their own because RefreshStats hides them for a
        // team that has bots but no bonus.
        box->botCrown = Parts::Decoration(
            Parts::Place(bonus, "Crown", {0, 1}, {0.5f, 0.5f}, {30, -24}, {48, 48}), "filledStar", GOLD);
        box->teamBonusLabel =
            Parts::Words(Parts::Place(bonus, "Label", {0, 1}, {0, 0.5f}, {62, -24}, {190, 48}), 34,
                         Alignment::MiddleLeft, Color::White(), FontStyle::Bold);
        box->teamBonusLabel->SetText("Leader");
        Object* bonusText = Parts::Inset(bonus, "Text", 8, 8, 52, 0);
        box->teamBonusText = Parts::Words(bonusText, 28, Alignment::UpperLeft, Color::White());
        // Two bonuses of a leader fit the team choice's shorter boxes at a smaller size.
        box->teamBonusText->SetResizeTextForBestFit(true);
        box->teamBonusText->SetResizeTextMinSize(20);
        box->teamBonusText->SetResizeTextMaxSize(28);
        // Must be on the text's own object, since RefreshStats looks it up through the text.
        bonusText->AddComponent<IconInText>();
        box->hideWhenEmpty.push_back(bonus);

        Object* add = Parts::Place(&root, "AddTeam", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {180, 180});
        // Deep enough behind its white plus to read it.
        box->addTeamImage = Parts::Decoration(add, "circle", Color::FromBytes(44, 130, 58));
        Parts::Words(Parts::Fill(add, "Plus"), 120, Alignment::MiddleCenter, Color::White(), FontStyle::Bold)
            ->SetText("+");
        // Off until Load finds the team empty; the plus is its child and appears with it.
        add->SetActive(false);
    });
}

engine::Template TeamTemplates::TeamBoxEntry() {
    return engine::Template("TeamBoxEntry", [](Object& root) {
        // Matches the cell size of the box's card grid.
        root.transform.SetSizeDelta({120, 120});
        auto* card = root.AddComponent<::TeamBoxEntry>();
        Parts::Decoration(&root, "heroBoxBG");
        Object* mask = Parts::Inset(&root, "Mask", 6, 6, 6, 6);
        mask->AddComponent<engine::RectMask>();
        // The inset of 6 on each side leaves a portrait of 108 by 108, and its picture comes with
        // the bot.
        card->image = Parts::Decoration(Parts::Fill(mask, "Portrait"), nullptr);
        // The mark sticks out 8 units past the card's corner, so it hangs on the root, where the
        // mask cannot cut it. The centred pivot makes its pulse grow evenly on all sides.
        card->upgradeableIcon = Parts::Decoration(
            Parts::Place(&root, "Upgradeable", {1, 1}, {0.5f, 0.5f}, {-14, -14}, {44, 44}), "upgradeSmall");
    });
}
