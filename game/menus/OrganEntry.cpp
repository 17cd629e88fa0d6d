/*
 * Builds one level node per location slot and derives what the organ shows from the number of
 * completed levels. Load has to run first, because RefreshVisibility reads the organ record it
 * stores and the position lookups search the nodes it creates. Level i goes into slot i, and a
 * node's position is taken from its slot. AnimateHealing hides the nodes at once and queues the
 * remaining steps on the given action, the last of which brings them back.
 */
#include "game/menus/OrganEntry.h"

#include <climits>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/combat/LevelData.h"
#include "game/content/GameDataManager.h"
#include "game/content/OrganData.h"
#include "game/content/OrganTypeData.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/LevelEntry.h"
#include "game/menus/MapView.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/sequencing/AnimationManager.h"

MapView* OrganEntry::map() const {
    return gameObject()->GetComponentInParent<MapView>();
}

int OrganEntry::slotCount() const {
    return locationsParent ? locationsParent->childCount() : 0;
}

// An index out of range gives null, as does a slot without a node, so callers test the result. The
// search includes inactive nodes; otherwise SetNodesActive could not find the nodes it had hidden.
LevelEntry* OrganEntry::EntryAt(int slot) const {
    if (slot < 0 || slot >= slotCount()) return nullptr;
    return locationsParent->GetChild(slot)->GetComponentInChildren<LevelEntry>(true);
}

void OrganEntry::SetNodesActive(bool active) {
    for (int i = 0; i < slotCount(); ++i)
        if (LevelEntry* entry = EntryAt(i)) entry->gameObject()->SetActive(active);
}

// Leaves the image as it is when the content is not loaded or has no record for this organ kind.
void OrganEntry::ShowHealed(engine::Image& image) const {
    GameDataManager* content = GameDataManager::instance();
    const OrganTypeData* look = content ? content->gameData.GetOrganTypeData(organ) : nullptr;
    if (look) SpriteReferencesManager::SetSprite(look->healedImage, image);
}

// Expects a non-null record and empty slots: nodes are added and none are removed.
void OrganEntry::Load(OrganData* data) {
    organData = data;
    MapView* owner = map();
    UserDataManager* users = UserDataManager::instance();
    bool allCompleted = true;
    for (int i = 0; i < static_cast<int>(organData->levels.size()); ++i) {
        LevelData* level = organData->levels[i];
        // A level beyond the last slot gets a warning and no node, and the loop goes on with the
        // rest.
        if (i >= slotCount() || !owner) {
            engine::Log::Warning("organ template has no place for level " + level->name);
            continue;
        }
        engine::Object* node = engine::Instantiate(owner->levelEntryPrefab, locationsParent->GetChild(i));
        if (auto* entry = node->GetComponent<LevelEntry>()) {
            entry->levelData = level;
            entry->RefreshUI(organData, 0, std::nullopt);
        }
        if (!users || !users->userData->GetCompletedLevel(level->name)) allCompleted = false;
    }
    if (allCompleted && picture()) ShowHealed(*picture());
    RefreshVisibility(true, false);
}

void OrganEntry::RefreshVisibility(bool refreshLevels, bool hideIfNew) {
    // Without levels the first number is INT_MAX, which keeps the organ hidden. With a first level
    // numbered 6, five completed levels make next 6: the organ is reached and also new. With six
    // completed, next is 7 and it is no longer new.
    const int first =
        organData && !organData->levels.empty() ? organData->levels.front()->GetLevelNum(0) : INT_MAX;
    const int next = LevelEntry::CompletedCount() + 1;
    const bool reached = next >= first;
    gameObject()->SetActive(reached);
    if (hideIfNew && first == next) {
        // Just reached: the map's reveal brings the picture and the nodes back.
        if (picture()) picture()->SetEnabled(false);
        SetNodesActive(false);
    } else if (reached && picture()) {
        picture()->SetEnabled(true);
    }
    // Nodes are refreshed only when the organ is really visible, parents included. This runs after
    // the hiding above and leaves each node's visibility to the node itself.
    if (gameObject()->activeInHierarchy() && refreshLevels)
        for (int i = 0; i < slotCount(); ++i)
            if (LevelEntry* entry = EntryAt(i)) entry->RefreshVisibility();
}

std::optional<engine::Vec3> OrganEntry::GetPositionOfLevel(const LevelData* levelData) const {
    for (int i = 0; i < slotCount(); ++i)
        if (LevelEntry* entry = EntryAt(i); entry && entry->levelData == levelData)
            return locationsParent->GetChild(i)->transform.position();
    return std::nullopt;
}

std::optional<engine::Vec3> OrganEntry::GetPositionOfNextLevel() const {
    const int next = LevelEntry::CompletedCount() + 1;
    // Event levels are passed over even if their number matches, so only the regular sequence
    // decides the next level.
    for (int i = 0; i < slotCount(); ++i)
        if (LevelEntry* entry = EntryAt(i); entry && entry->levelData && !entry->levelData->isEvent &&
                                            entry->levelData->GetLevelNum(0) == next)
            return locationsParent->GetChild(i)->transform.position();
    return std::nullopt;
}

void OrganEntry::AnimateHealing(PendingActionPtr invoker) {
    SetNodesActive(false);

    // The healed picture alone, over the sick one, fading in.
    engine::Object* healed = engine::Object::Create("HealedPicture", gameObject());
    // Anchors at opposite corners with a zero size delta stretch the copy over the organ's whole
    // rectangle, whatever its size.
    healed->transform.SetAnchors({0, 0}, {1, 1});
    healed->transform.SetSizeDelta({0, 0});
    healed->transform.SetAnchoredPosition({0, 0});
    auto* healedImage = healed->AddComponent<engine::Image>();
    // The overlay must not catch taps meant for what lies beneath it.
    healedImage->SetRaycastTarget(false);
    ShowHealed(*healedImage);
    healedImage->SetAlpha(0);
    invoker->AddTween(engine::UiTweens::Fade(*healedImage, 1, HEAL_FADE_DURATION)->SetDelay(HEAL_FADE_DELAY));

    // Stays empty when the organ has no map above it; the clean-up below tests for that.
    engine::Handle<engine::Object> swirl;
    if (MapView* owner = map()) swirl = engine::Instantiate(owner->organRevealSwirlPrefab, gameObject());
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->clipFanfare);

    // The hold starts once the picture has faded in.
    invoker->AddAction([](PendingActionPtr node) { node->AddPause(HEAL_HOLD); });
    engine::Handle<engine::Object> healedHandle = healed;
    // The entry, the copy and the swirl are held by handles because any of them may be destroyed
    // during the 4.5 seconds (1 + 2 + 1.5) before this runs. The copy and the swirl are dealt with
    // before the check on the entry, since they need nothing from it.
    invoker->AddAction(
        [this, life = engine::Handle<OrganEntry>(this), healedHandle, swirl](PendingActionPtr) {
            if (engine::Object* copy = healedHandle.Get()) engine::Object::Destroy(copy);
            if (swirl) {
                // The tween changes no value and serves as a timer of 1.5 seconds, tied to the
                // swirl, which is destroyed at its end.
                engine::Tweens::Float(0, 1, SWIRL_LINGER, [](float) {})
                    ->SetTarget(engine::TweenTarget::Of(*swirl.Get()))
                    ->OnComplete([swirl] {
                        if (swirl) engine::Object::Destroy(swirl.Get());
                    });
            }
            if (!life) return;
            // The organ's own picture takes the healed sprite in the same step that removes the
            // copy, so the sick one does not reappear.
            if (picture()) ShowHealed(*picture());
            SetNodesActive(true);
        });
}

// Undoes the picture's hiding by RefreshVisibility with hideIfNew; the nodes are not touched here.
void OrganEntry::AnimateReveal(PendingActionPtr invoker) {
    if (picture()) picture()->SetEnabled(true);
    EffectsManager::DialogPop(invoker, gameObject(), {}, 1.08f, 1.05f);
}

void OrganEntry::AnimateHealingFromEditor() {
    engine::Image* image = picture();
    if (!image) return;
    // The sick sprite is kept before the healing replaces it, and the action added last puts it
    // back.
    engine::SpritePtr sick = image->sprite();
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    AnimateHealing(root);
    root->AddAction([image = engine::Handle<engine::Image>(image), sick](PendingActionPtr) {
        if (image) image->SetSprite(sick);
    });
}
