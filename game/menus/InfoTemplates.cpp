/*
 * Builds the bot detail page and the overlays that show it. BuildPage lays out one shared page and
 * stores its parts in an InfoViewPage; the flag for upgrades decides which sections exist, so some
 * of those handles stay empty. The swiping overlay makes its pages from a template, while the
 * upgrade and new-nanobot overlays are themselves a page with an animator on the same root. The
 * animation clips find objects by path and call methods by name, so renaming either one breaks
 * them without a compile error. The overlays start inactive.
 */
#include "game/menus/InfoTemplates.h"

#include <memory>

#include "engine/animator/AnimationClip.h"
#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/menus/InfoView.h"
#include "game/menus/InfoViewPage.h"
#include "game/menus/MenuWidgetTemplates.h"
#include "game/menus/PagedList.h"
#include "game/menus/SparePart.h"
#include "game/menus/UpgradeView.h"
#include "game/presentation/IconInText.h"
#include "game/presentation/SwipeListener.h"
#include "game/presentation/TemplateParts.h"

using engine::Alignment;
using engine::Color;
using engine::FontStyle;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using Parts = TemplateParts;

namespace {

// Positions in BuildPage are mostly measured from the page's centre with y upwards, so the page
// reaches from -500 to 500 across and from -800 to 800 up.
constexpr Vec2 PAGE_SIZE{1000, 1600};
// Deep enough to read on the cream page.
constexpr Color GAIN_GREEN = Color::FromBytes(36, 120, 40);
constexpr Color HEADER_BLUE = Color::FromBytes(40, 80, 150);

// The overlays draw on a surface of their own above their dimmer, and take taps there.
void AboveDimmer(Object& root) {
    auto* surface = root.AddComponent<engine::Surface>();
    surface->SetOverrideSorting(true);
    surface->SetSortingLayerName(InfoTemplates::OVERLAY_SORTING_LAYER);
    surface->SetSortingOrder(InfoTemplates::OVERLAY_SORTING_ORDER);
    root.AddComponent<engine::Raycaster>();
}

// Anchors the label to the middle of its parent. The function hides the class of the same name in
// this scope, which is why the type is written engine::Text.
engine::Text* Text(Object* parent, const char* name, Vec2 position, Vec2 size, int fontSize,
                   Alignment alignment = Alignment::MiddleCenter, Color color = Parts::INK,
                   FontStyle style = FontStyle::Normal) {
    return Parts::Label(parent, name, {0.5f, 0.5f}, position, size, fontSize, alignment, color, style);
}

// Makes an icon from the shared spare-part template, then replaces the template's name, anchors,
// position and size with its own. The caller keeps the component, through which the page can
// change the part shown.
SparePart* PartIcon(Object* parent, const char* name, Vec2 position, float size) {
    Object* icon = engine::Instantiate(MenuWidgetTemplates::SparePart(), parent, false);
    icon->name = name;
    icon->transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    icon->transform.SetAnchoredPosition(position);
    icon->transform.SetSizeDelta({size, size});
    return icon->GetComponent<SparePart>();
}

// One stat row: its icon, its value and, in upgrade mode, the gain beside it.
void StatRow(Object* page, const char* name, const char* icon, float y, engine::Handle<engine::Text>& value,
             engine::Handle<engine::Text>* gain) {
    // The row names are part of the animation paths: the upgrade clips look for "Health/Gain",
    // "Damage/Gain" and "Repair/Gain" under the root. The row spans -400 to 0 on the page.
    Object* row = Parts::Place(page, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, y}, {400, 80});
    Parts::Decoration(Parts::Place(row, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0}, {72, 72}), icon);
    // The inset of 90 clears the icon's 72 units and leaves a gap of 18. The handle comes by
    // reference, so the page's own field is filled here.
    value = Parts::Words(Parts::Inset(row, "Value", 90, 0, 0, 0), 56, Alignment::MiddleLeft, Parts::INK,
                         FontStyle::Bold);
    // A null pointer means a page without gains: no object is made, and the page's handle for it
    // stays empty.
    if (gain)
        *gain = Parts::Words(Parts::Place(row, "Gain", {1, 0.5f}, {0, 0.5f}, {-150, 0}, {200, 80}), 52,
                             Alignment::MiddleLeft, GAIN_GREEN, FontStyle::Bold);
}

// The page of every overlay; `upgrade` adds the gains.
void BuildPage(Object& root, InfoViewPage& page, bool upgrade) {
    root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    root.transform.SetSizeDelta(PAGE_SIZE);
    Parts::Decoration(&root, "dialogFrame");
    // The page's root carries a character component of its own, whose picture is the portrait made
    // further down, so the bot on the page is drawn through it.
    auto* character = root.AddComponent<GameCharacter>();
    root.AddComponent<AbilityUser>();

    page.nameText =
        Text(&root, "Name", {0, 700}, {700, 110}, 76, Alignment::MiddleCenter, Parts::INK, FontStyle::Bold);
    Object* badge = Parts::Place(&root, "Level", {0.5f, 0.5f}, {0.5f, 0.5f}, {-360, 560}, {150, 150});
    page.levelBG = Parts::Decoration(badge, "levelNumber_common");
    page.levelText = Parts::Words(Parts::Fill(badge, "Number"), 64, Alignment::MiddleCenter, Color::White(),
                                  FontStyle::Bold);
    Object* rarity = Parts::Place(&root, "Rarity", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 580}, {260, 84});
    page.rarityBox = Parts::Decoration(rarity, "white");
    page.rarityText = Parts::Words(Parts::Fill(rarity, "Name"), 48, Alignment::MiddleCenter, Color::White(),
                                   FontStyle::Bold);
    // The upgrade overlay names no rarity: its box would stand empty.
    if (upgrade) rarity->SetActive(false);

    // The frame is made before the picture and at the same centre, so the picture draws on top;
    // 480 against 440 leaves a border of 20 on each side. The picture is a child of the root and
    // not of the frame, and the new-nanobot clip relies on that path.
    Object* frame = Parts::Place(&root, "Portrait", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {480, 480});
    Parts::Decoration(frame, "heroBoxBG");
    character->image = Parts::Decoration(
        Parts::Place(&root, "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {440, 440}), nullptr);

    // The upgrade page has none of these parts, nor the ability and bonus texts below. Their
    // handles are empty there, so code shared by both kinds of page has to test them.
    if (!upgrade) {
        page.speciesText = Text(&root, "Species", {-130, 20}, {500, 80}, 52, Alignment::MiddleRight);
        page.sparePartsImage = PartIcon(&root, "SpeciesPart", {180, 20}, 90);
        page.costText = Text(&root, "Weight", {410, 20}, {120, 80}, 52, Alignment::MiddleLeft, Parts::INK,
                             FontStyle::Bold);
        Parts::Decoration(Parts::Place(&root, "WeightIcon", {0.5f, 0.5f}, {0.5f, 0.5f}, {310, 20}, {64, 64}),
                          "cost");
    }

    // The rows are 80 high and 90 apart, which leaves 10 between them. In upgrade mode each call
    // also passes the address of the handle that receives the gain.
    StatRow(&root, "Health", "health", -80, page.healthText, upgrade ? &page.healthAddText : nullptr);
    StatRow(&root, "Damage", "damage", -170, page.damageText, upgrade ? &page.damageAddText : nullptr);
    StatRow(&root, "Repair", "recovery", -260, page.recoveryText, upgrade ? &page.recoveryAddText : nullptr);

    if (!upgrade) {
        page.abilityHeader = Text(&root, "AbilityHeader", {0, -340}, {860, 60}, 44, Alignment::MiddleLeft,
                                  HEADER_BLUE, FontStyle::Bold);
        page.abilityHeader->SetText("Ability");
        page.abilityText = Text(&root, "Ability", {0, -410}, {860, 90}, 38, Alignment::UpperLeft);
        page.abilityText->gameObject()->AddComponent<IconInText>();
        page.bonusHeader = Text(&root, "BonusHeader", {0, -480}, {860, 60}, 44, Alignment::MiddleLeft,
                                HEADER_BLUE, FontStyle::Bold);
        page.bonusHeader->SetText("Leader bonus");
        page.bonusText = Text(&root, "Bonus", {0, -550}, {860, 90}, 38, Alignment::UpperLeft);
        page.bonusText->gameObject()->AddComponent<IconInText>();
    }

    // The spare-part row: the balance, the cost and the upgrade button.
    Object* row = Parts::Place(&root, "UpgradeRow", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -690}, {900, 150});
    page.cardsBalance = PartIcon(row, "Balance", {-390, 0}, 100);
    page.cardsBalanceText = Text(row, "BalanceCount", {-250, 0}, {160, 80}, 56, Alignment::MiddleLeft,
                                 Parts::INK, FontStyle::Bold);
    page.cards = PartIcon(row, "Cost", {-100, 0}, 100);
    page.cardsText =
        Text(row, "CostCount", {40, 0}, {160, 80}, 56, Alignment::MiddleLeft, Parts::INK, FontStyle::Bold);
    // Both numbers show the same spare part: their captions tell what the player holds from what the next
    // level takes.
    Text(row, "BalanceCaption", {-300, 72}, {260, 44}, 34, Alignment::MiddleCenter, HEADER_BLUE,
         FontStyle::Bold)
        ->SetText("You have");
    Text(row, "CostCaption", {-10, 72}, {260, 44}, 34, Alignment::MiddleCenter, HEADER_BLUE, FontStyle::Bold)
        ->SetText("Upgrade cost");
    Object* button = Parts::Place(row, "UpgradeButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {300, 120});
    Parts::Picture(button, "button");
    Parts::Words(Parts::Fill(button, "Label"), 52, Alignment::MiddleCenter, Color::White(), FontStyle::Bold)
        ->SetText("Upgrade");
    // The handler points at the page component on the root. The button is a descendant of that
    // root, so it does not outlive the component it calls.
    Parts::OnTap(button, &page, &InfoViewPage::HandleUpgradeClick);
    page.upgradeButton = button;

    Object* help = Parts::Place(&root, "Help", {0, 1}, {0.5f, 0.5f}, {70, -70}, {100, 100});
    Parts::Picture(help, "helpButton");
    Parts::OnTap(help, &page, &InfoViewPage::HandleHelpClick);
    page.helpButton = help;
    // The page binds its close button itself, by its mode.
    page.closeButton = Parts::CloseControl(&root, [] {});
    // Gathers what a simple page hides. An upgrade page has no ability or bonus texts, so the four
    // handles give null and the list ends with two entries, the upgrade row and the help button;
    // other pages end with six.
    for (engine::Text* text :
         {page.abilityHeader.Get(), page.abilityText.Get(), page.bonusHeader.Get(), page.bonusText.Get()})
        if (text) page.hideForSimple.push_back(text->gameObject());
    page.hideForSimple.push_back(row);
    page.hideForSimple.push_back(help);
}

// The upgrade overlay's show animations: the gains swell in; the sound near the start and
// FinishUpgradeAnimation at the end, which lets the overlay close.
std::shared_ptr<engine::AnimatorController> UpgradeController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    // These names are the contract with whoever starts the show: each trigger leads to the state
    // of the matching name below.
    controller->AddTrigger("show");
    controller->AddTrigger("showFast");
    // A short looping clip without tracks, so resting here moves nothing.
    controller->AddState("Idle", std::make_shared<engine::AnimationClip>("Idle", 0.1f, true));
    // Both shows come from the same code and differ in name and length alone, so a change to the
    // keys applies to the two of them.
    for (const auto& [state, length] : {std::pair{"Show", InfoTemplates::SHOW_LENGTH},
                                        std::pair{"ShowFast", InfoTemplates::SHOW_FAST_LENGTH}}) {
        auto clip = std::make_shared<engine::AnimationClip>(state, length);
        // The gain starts at zero size, so it cannot be seen at first, overshoots to 1.3 at 60% of
        // the clip and settles at 1. In a clip one second long the peak would come at 0.6 s.
        for (const char* gain : {"Health/Gain", "Damage/Gain", "Repair/Gain"})
            clip->AddTrack(
                gain, "transform/localScale",
                engine::Curve<Vec3>{{0, {0, 0, 1}}, {length * 0.6f, {1.3f, 1.3f, 1}}, {length, {1, 1, 1}}});
        // A fixed time and not a share of the length, so the sound comes equally soon in the fast
        // show.
        clip->AddEvent(0.05f, "PlaySound");
        // Tied to the clip's length, so the overlay is not released while the gains are still
        // moving. A change of length carries this event along.
        clip->AddEvent(length, "FinishUpgradeAnimation");
        controller->AddState(state, clip).AddTransition("Idle");
    }
    // Leaving from any state lets a trigger act without the animator having to be back in Idle
    // first.
    controller->AddAnyStateTransition("Show").WhenTrigger("show");
    controller->AddAnyStateTransition("ShowFast").WhenTrigger("showFast");
    return controller;
}

// The new-nanobot overlay's appearing: the new-bot sound as it opens.
std::shared_ptr<engine::AnimatorController> NewNanobotController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle", std::make_shared<engine::AnimationClip>("Idle", 0.1f, true));
    auto clip = std::make_shared<engine::AnimationClip>("Appear", 0.5f);
    // The path is relative to the animator's object, so it reaches the portrait but not the frame
    // behind it. The portrait grows from 0.6 past full size to 1.1 at 0.3 s and rests at 1 when
    // the clip ends at 0.5 s.
    clip->AddTrack("Picture", "transform/localScale",
                   engine::Curve<Vec3>{{0, {0.6f, 0.6f, 1}}, {0.3f, {1.1f, 1.1f, 1}}, {0.5f, {1, 1, 1}}});
    clip->AddEvent(0.05f, "PlayNewBotSound");
    controller->AddState("Appear", clip).AddTransition("Idle");
    return controller;
}

}  // namespace

// A bare page without a surface, a dimmer layer or an inactive start, because it is shown inside
// the info overlay, which brings those itself.
engine::Template InfoTemplates::InfoPage() {
    return engine::Template("InfoViewPage", [](Object& root) {
        auto* page = root.AddComponent<InfoViewPage>();
        BuildPage(root, *page, false);
    });
}

// The overlay proper holds no page content: it has the paged list, the swipe hint and the template
// from which pages are made.
engine::Template InfoTemplates::InfoView() {
    return engine::Template("InfoView", [](Object& root) {
        Parts::FullScreen(root);
        root.SetActive(false);
        AboveDimmer(root);
        // The leading colons pick the component class; without them the name would find this
        // static method. UpgradeView below needs them for the same reason.
        auto* view = root.AddComponent<::InfoView>();
        view->infoPagePrefab = InfoPage();
        // The pages: the list's own object is the first page; swipes anywhere on it turn them.
        Object* pages = Parts::Place(&root, "PagedList", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60},
                                     {PAGE_SIZE.x + 152, PAGE_SIZE.y});
        // A fully transparent picture draws nothing but still gives the area something to hit, so
        // swipes count beside the page as well. The extra 152 units bring the width to 1152, the
        // full design width.
        Parts::Picture(pages, "white", Color(1, 1, 1, 0));
        pages->AddComponent<SwipeListener>();
        view->pagedList = pages->AddComponent<PagedList>();
        Object* hint = Parts::Place(&root, "SwipeHelper", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -820}, {600, 120});
        Object* left = Parts::Place(hint, "LeftArrow", {0.5f, 0.5f}, {0.5f, 0.5f}, {-193, 0}, {110, 110});
        Parts::Decoration(left, "swipeArrow");
        // Both arrows use one sprite, and the left one is turned half round to point the other
        // way.
        left->transform.SetLocalEulerAngles({0, 0, 180});
        Object* right = Parts::Place(hint, "RightArrow", {0.5f, 0.5f}, {0.5f, 0.5f}, {193, 0}, {110, 110});
        Parts::Decoration(right, "swipeArrow");
        // Hidden from the start; the view holds the hint and each arrow separately, so it can show
        // them independently.
        hint->SetActive(false);
        view->swipeHelper = hint;
        view->leftArrow = left;
        view->rightArrow = right;
    });
}

engine::Template InfoTemplates::UpgradeView() {
    return engine::Template("UpgradeView", [](Object& root) {
        root.SetActive(false);
        AboveDimmer(root);
        root.AddComponent<engine::Animator>()->SetController(UpgradeController());
        auto* page = root.AddComponent<InfoViewPage>();
        // The flag steers the component while it runs, whereas the last argument of BuildPage
        // decides which parts are built. The two must agree, or the page would look for gains it
        // does not have.
        page->upgradeMode = true;
        BuildPage(root, *page, true);
        root.AddComponent<::UpgradeView>();
    });
}

engine::Template InfoTemplates::NewNanobotView() {
    return engine::Template("NewNanobotView", [](Object& root) {
        root.SetActive(false);
        AboveDimmer(root);
        // The animator sits on the same object as the page, which makes the root the starting
        // point for the clip's paths.
        root.AddComponent<engine::Animator>()->SetController(NewNanobotController());
        auto* page = root.AddComponent<InfoViewPage>();
        page->newNanobotMode = true;
        // Built as an ordinary page, so a new bot shows its rarity, species, ability and leader
        // bonus, and no gains.
        BuildPage(root, *page, false);
        // The page's top edge is at 800, so the banner, spanning 820 to 940, stands above the
        // page. On a 2048-high screen the top is at 1024 from the centre, which leaves it room.
        Text(&root, "Banner", {0, 880}, {1000, 120}, 80, Alignment::MiddleCenter, Color::White(),
             FontStyle::Bold)
            ->SetText("New nanobot!");
    });
}
