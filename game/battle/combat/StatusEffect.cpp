/*
 * Builds status icons and runs their tooltips. CreateStatusEffect instantiates the flying-icon
 * manager's template, stores the text and sprite key, then lets InitFromAbility attach the icon to
 * a row, fill the tooltips and draw the label. The targetEnemy handle decides which tooltip
 * ShowTooltip opens: the bottom one, stacked under those of earlier icons, or the right one, kept
 * within the screen. A tap does not open the icon's own tooltip directly but asks the battle to
 * toggle them all, with tooltipVisible choosing the direction. The last part registers a
 * picture-only badge for inline text codes.
 */
#include "game/battle/combat/StatusEffect.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/CharacterAbility.h"
#include "game/battle/combat/Enemy.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/IconInText.h"
#include "game/presentation/InlineIconMakers.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// One factor for all three channels, so the badge darkens without a shift of hue.
constexpr float BADGE_SHADE = 0.8f;

// Gives null for an empty handle or a tooltip without a text, so callers test the result or pass
// it to InitIcons, which accepts null. InitFromAbility writes the texts while the tooltips are
// still hidden, so the lookup has to reach inactive objects.
engine::Text* TextIn(const engine::Handle<engine::Object>& tooltip) {
    engine::Object* object = tooltip.Get();
    return object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void InitIcons(engine::Text* text, bool refresh) {
    if (!text) return;
    if (auto* icons = text->GetComponent<IconInText>()) icons->Init(refresh);
}

// A tooltip beside an icon near the screen's edge moves in until it lies within the screen's width.
void KeepOnTheScreensWidth(engine::Object& tip) {
    engine::Vec3 corners[4];
    tip.transform.GetWorldCorners(corners);
    const float width = engine::Screen::Current().size().x;
    // Corners 0 and 2 are taken as opposite ones; min and max give the true left and right edges
    // whichever of the two comes first.
    const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
    // The right edge is tested first, so a tooltip over both edges is aligned to the right one. On
    // a screen 1080 wide, a right edge at 1130 gives a shift of -50, and a left edge at -30 gives
    // +30.
    const float shift = right > width ? width - right : left < 0 ? -left : 0;
    if (shift == 0) return;
    const engine::Vec3 at = tip.transform.position();
    tip.transform.SetPosition({at.x + shift, at.y, at.z});
}

// One tooltip of the template, hidden: a panel of a fixed width whose height follows its wrapped text.
engine::Object* MakeTooltip(engine::Object& root, const char* name, engine::Vec2 anchor, engine::Vec2 pivot,
                            engine::Vec2 position) {
    constexpr float WIDTH = 360;
    constexpr float PADDING = 14;
    engine::Object* tip = engine::Object::Create(name, &root);
    tip->transform.SetAnchors(anchor, anchor);
    tip->transform.SetPivot(pivot);
    // The starting height is the padding alone, 28; the size fitter below replaces it with the
    // height the column of text asks for.
    tip->transform.SetSizeDelta({WIDTH, 2 * PADDING});
    tip->transform.SetAnchoredPosition(position);
    // The panel behind the text stretches over the tooltip and takes no part in its layout, so the
    // tooltip's height is its text's.
    engine::Object* panel = engine::Object::Create("Panel", tip);
    panel->transform.SetAnchors({0, 0}, {1, 1});
    panel->transform.SetSizeDelta({0, 0});
    // Made at the tooltip's pivot, which is not its middle: the panel is put back over the whole of it.
    panel->transform.SetAnchoredPosition({0, 0});
    panel->AddComponent<engine::Image>()->SetSprite(engine::SpriteLibrary::Current().Find("dialogFrame"));
    panel->AddComponent<engine::LayoutElement>()->ignore = true;
    auto* column = tip->AddComponent<engine::VerticalLayoutGroup>();
    column->padding = {PADDING, PADDING, PADDING, PADDING};
    column->childForceExpandHeight = false;
    tip->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::Fit::PreferredSize;

    engine::Object* label = engine::Object::Create("Text", tip);
    // The text wraps at 360 - 28 = 332, which leaves the padding free on both sides.
    label->transform.SetSizeDelta({WIDTH - 2 * PADDING, 0});
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(28);
    text->SetColor(engine::Color::Black());
    text->SetSupportRichText(true);
    text->SetAlignment(engine::Alignment::MiddleCenter);
    text->SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
    label->AddComponent<IconInText>()->size = 34;
    tip->SetActive(false);
    return tip;
}

}  // namespace

StatusEffect* StatusEffect::CreateStatusEffect(CharacterAbility* ability, const std::string& spriteKey,
                                               const std::string& iconText, Enemy* targetEnemy) {
    // Both a missing manager and an empty template end in a warning and null, so callers have to
    // test the result.
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    if (!flying || flying->statusEffectPrefab.empty()) {
        engine::Log::Warning("No status icon template for \"" + iconText + "\"");
        return nullptr;
    }
    engine::Object* object = engine::Instantiate(flying->statusEffectPrefab);
    StatusEffect* effect = object->GetComponent<StatusEffect>();
    // The template from Prefab already carries the component; it is added only to a template that
    // lacks one.
    if (!effect) effect = object->AddComponent<StatusEffect>();
    // Both fields must be set before InitFromAbility, whose RefreshUI reads them to draw the icon.
    effect->iconText = iconText;
    effect->spriteKey = spriteKey;
    effect->InitFromAbility(ability, targetEnemy);
    return effect;
}

void StatusEffect::InitFromAbility(CharacterAbility* newAbility, Enemy* newTargetEnemy) {
    if (newAbility || newTargetEnemy) {
        // The enemy's row wins when both arguments are given; the ability's row is used only
        // without an enemy. If the chosen row is gone, the icon keeps its present parent.
        engine::Object* row =
            newTargetEnemy ? newTargetEnemy->statusEffectsParent.Get() : newAbility->statusEffectsParent();
        if (row) gameObject()->SetParent(row, false);
    }
    // Held weakly, so an icon does not keep its ability alive. Without an ability the pointer is
    // emptied and the tooltips keep the texts they had.
    ability = newAbility ? newAbility->weakSelf() : std::weak_ptr<CharacterAbility>();
    targetEnemy = newTargetEnemy;
    if (newAbility) {
        const std::string tip = newAbility->statusEffectDescription();
        for (engine::Text* tipText : {TextIn(rightTooltipParent), TextIn(botTooltipParent)})
            if (tipText) tipText->SetText(tip);
    }
    RefreshUI(false);
    // Leaves both tooltips hidden and tooltipVisible false, so the first tap on a new icon counts
    // as an opening one.
    CloseTooltip();
}

void StatusEffect::RefreshUI(bool refreshIcons) {
    if (engine::Text* label = text.Get()) {
        label->SetText(iconText);
        InitIcons(label, refreshIcons);
    }
    if (!spriteKey.empty())
        if (engine::Image* picture = icon.Get()) SpriteReferencesManager::SetSprite(spriteKey, *picture);
}

void StatusEffect::UpdateTooltipText(const std::string& tip) {
    for (engine::Text* tipText : {TextIn(rightTooltipParent), TextIn(botTooltipParent)}) {
        if (!tipText) continue;
        tipText->SetText(tip);
        // The text has just been replaced, so its inline icons are parsed anew. ShowTooltip passes
        // false instead, as opening a tooltip does not change its text. The stack offsets are not
        // touched here; the next ShowTooltip works them out.
        InitIcons(tipText, true);
    }
}

void StatusEffect::ShowTooltip(bool refreshLater) {
    if (Enemy* enemy = targetEnemy.Get()) {
        if (engine::Object* tip = botTooltipParent.Get()) {
            tip->SetActive(true);
            InitIcons(TextIn(botTooltipParent), false);
            float offset = BOTTOM_TOOLTIP_OFFSET;
            if (engine::Object* row = enemy->statusEffectsParent.Get()) {
                // Walks the row in child order and adds up the heights of the bottom tooltips
                // before this icon's. With heights 80 and 120 ahead of it, the third icon's offset
                // is -10 - 80 - 120 = -210.
                for (int i = 0; i < row->childCount(); ++i) {
                    engine::Object* child = row->GetChild(i);
                    // Stops at this icon, so later ones do not push it down. An icon outside the
                    // row never matches and ends up under the whole stack.
                    if (child == gameObject()) break;
                    if (auto* before = child->GetComponent<StatusEffect>())
                        if (engine::Object* beforeTip = before->botTooltipParent.Get())
                            offset -= beforeTip->transform.size().y;
                }
            }
            tip->transform.SetAnchoredPosition({0, offset});
        }
        if (refreshLater && gameObject()->activeInHierarchy()) StartRoutine(RefreshTooltipLater());
    } else if (engine::Object* tip = rightTooltipParent.Get()) {
        tip->SetActive(true);
        InitIcons(TextIn(rightTooltipParent), false);
        // Done after the tooltip is made active, and only for the right tooltip; the bottom ones
        // are placed by the stack offset alone.
        KeepOnTheScreensWidth(*tip);
    }
    tooltipVisible = true;
}

engine::Routine StatusEffect::RefreshTooltipLater() {
    co_await engine::WaitForSeconds(TOOLTIP_REFRESH_DELAY);
    // Passing false ends the chain: this second pass recomputes the offset but starts no further
    // routine.
    ShowTooltip(false);
}

void StatusEffect::CloseTooltip() {
    for (engine::Object* tip : {rightTooltipParent.Get(), botTooltipParent.Get()})
        if (tip) tip->SetActive(false);
    tooltipVisible = false;
}

void StatusEffect::HandleClick() {
    GameEngine* battle = OptionalManager<GameEngine>();
    // The flag is this icon's own, though the toggle reaches all the tooltips; ShowTooltip and
    // CloseTooltip are what change it, not this method.
    if (tooltipVisible) {
        if (battle) battle->ToggleAllOverlayTips(false);
        return;
    }
    if (battle) battle->ToggleAllOverlayTips(true);
    // Reached only by a tap that opens tooltips, and sent even when there is no battle to toggle.
    NotifyLesson(TutorialTrigger::TAP_STATUS_EFFECT);
}

void StatusEffect::Awake() {
    // An inline badge loses this component and its button; the handle keeps a late tap from reaching it.
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self = engine::Handle<StatusEffect>(this)] {
            if (StatusEffect* effect = self.Get()) effect->HandleClick();
        });
}

engine::Template StatusEffect::Prefab() {
    return engine::Template("StatusEffect", [](engine::Object& root) {
        constexpr float SIZE = 70;
        root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        root.transform.SetSizeDelta({SIZE, SIZE});
        auto* effect = root.AddComponent<StatusEffect>();
        effect->icon = root.AddComponent<engine::Image>();
        effect->icon->SetSprite(engine::SpriteLibrary::Current().Find("badge"));
        // A little darker than the badge's own colours: the white label stands out on its highlight too.
        effect->icon->SetColor(engine::Color(BADGE_SHADE, BADGE_SHADE, BADGE_SHADE));
        root.AddComponent<engine::Button>();

        engine::Object* label = engine::Object::Create("Text", &root);
        label->transform.SetAnchors({0, 0}, {1, 1});
        // With the anchors stretched over the badge, -8 makes the label 62 wide on a badge of 70.
        label->transform.SetSizeDelta({-8, 0});
        auto* text = label->AddComponent<engine::Text>();
        // Longer texts ("Wha?!?", "-5s Time") shrink to fit the badge.
        text->SetFontSize(24);
        text->SetResizeTextForBestFit(true);
        text->SetResizeTextMinSize(10);
        text->SetResizeTextMaxSize(24);
        text->SetFontStyle(engine::FontStyle::Bold);
        text->SetColor(engine::Color::White());
        text->SetSupportRichText(true);
        text->SetAlignment(engine::Alignment::MiddleCenter);
        label->AddComponent<IconInText>()->size = 30;
        effect->text = text;

        // Anchored to the middle of the badge's right edge with the pivot on its own left edge, so
        // it starts 10 to the right and grows away from the icon.
        effect->rightTooltipParent = MakeTooltip(root, "RightTooltip", {1, 0.5f}, {0, 0.5f}, {10, 0});
        effect->botTooltipParent =
            MakeTooltip(root, "BotTooltip", {0.5f, 0}, {0.5f, 1}, {0, BOTTOM_TOOLTIP_OFFSET});
    });
}

namespace {

// The repair badge of a text's ".sr." code, as a picture only: the icon without its status behaviour and
// its button.
engine::Object* InlineStatusBadge(const std::string& payload) {
    if (payload != "r") return nullptr;
    // With neither ability nor enemy the badge is given no row, and the empty sprite key keeps the
    // template's picture.
    StatusEffect* effect = StatusEffect::CreateStatusEffect(nullptr, "", "Repair", nullptr);
    if (!effect) return nullptr;
    // The object is fetched before its component is destroyed, as it is what the caller receives.
    engine::Object* badge = effect->gameObject();
    if (auto* button = badge->GetComponent<engine::Button>()) engine::Object::Destroy(button);
    engine::Object::Destroy(effect);
    return badge;
}

// The constant exists for its initializer, which registers the maker during static initialization;
// its value is not read here, hence maybe_unused.
[[maybe_unused]] const bool INLINE_STATUS_BADGE = InlineIconMakers::Register('s', InlineStatusBadge);

}  // namespace
