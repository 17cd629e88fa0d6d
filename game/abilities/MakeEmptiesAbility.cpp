/*
 * Sends one magnet from the enemy's hand to each square it is given. AnimateAndReplace works out
 * the path at once, then queues the trip on the invoker: flight out, grab and recolour, shake,
 * flight back, smoke. The queued steps run later, so they hold the magnet and the square through
 * handles and look both up again. didSmoke is shared by the magnets of one use, which is how one
 * puff serves them all.
 */
#include "game/abilities/MakeEmptiesAbility.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/abilities/AbilityData.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/GridSquare.h"
#include "game/content/PrefabReferences.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// Each way of a magnet's trip.
constexpr float MAGNET_TRIP_TIME = AnimationManager::FLYING_ICON_DURATION * 1.5f;
// The magnet stops this short of the square's centre (0.3 world units of the phone layout).
constexpr float MAGNET_STOP_SHORT = 30;
// The shake comes between the grab and the flight back, so it adds this half second to the two
// trips.
constexpr float MAGNET_SHAKE_TIME = 0.5f;
constexpr float MAGNET_SHAKE_STRENGTH = 28;
constexpr int MAGNET_SHAKE_VIBRATO = 20;
// std::atan2 gives radians, while the transform's Euler angles are in degrees.
constexpr float RAD_TO_DEG = 57.29578f;

}  // namespace

// The name from PrefabReferences wins when one is set; otherwise the built-in name is used. The
// lambda supplies the shape in code.
engine::Template MakeEmptiesAbility::MagnetPrefab() {
    std::string name = "EnemyMagnetEffect";
    if (PrefabReferences::hasInstance() && !PrefabReferences::instance()->enemyMagnetEffectPrefab.empty())
        name = PrefabReferences::instance()->enemyMagnetEffectPrefab;
    return engine::Template(name, [](engine::Object& root) {
        root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        root.transform.SetSizeDelta({70, 50});
        // A horseshoe from its bend (left) to its two red tips (right).
        engine::Object* bend = engine::Object::Create("Bend", &root);
        bend->transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        bend->transform.SetSizeDelta({40, 50});
        // Measured from the middles, the bend covers x from -35 to 5 and the tips from 5 to 35,
        // which fills the root's width of 70 without overlap.
        bend->transform.SetAnchoredPosition({-15, 0});
        bend->AddComponent<engine::Image>()->SetColor({0.55f, 0.57f, 0.62f, 1});
        for (float y : {-17.0f, 17.0f}) {
            engine::Object* tip = engine::Object::Create("Tip", &root);
            tip->transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            tip->transform.SetSizeDelta({30, 16});
            tip->transform.SetAnchoredPosition({20, y});
            tip->AddComponent<engine::Image>()->SetColor({0.85f, 0.15f, 0.15f, 1});
        }
    });
}

void MakeEmptiesAbility::BeforeEnemyExecute(const PendingActionPtr& invoker, AbilityTrigger trigger) {
    ChangeColorsAbility::BeforeEnemyExecute(invoker, trigger);
    Announce("Yoink!");
}

void MakeEmptiesAbility::AnimateAndReplace(const PendingActionPtr& invoker, ColorEnum newColor,
                                           GridSquare* destSquare) {
    // Without the manager nothing is queued, so the square keeps its colour.
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    if (!flying) return;
    // Cleared while the trips are being set up; the last step of the first magnet to return sets
    // it again.
    didSmoke = false;
    engine::Object* magnet = engine::Instantiate(MagnetPrefab());

    const engine::Vec3 source = SourcePoint(data->FloatField("handSourceX"), data->FloatField("handSourceY"));
    const engine::Vec3 toSquare = destSquare->transform().position() - source;
    const float distance = std::sqrt(toSquare.x * toSquare.x + toSquare.y * toSquare.y);
    // The share of the way to travel. A square 150 away gives (150 - 30) / 150 = 0.8; one 20 away
    // gives 0, so the magnet stays at the hand. The test also keeps a distance of 0 from being a
    // divisor.
    const float reach = distance > MAGNET_STOP_SHORT ? (distance - MAGNET_STOP_SHORT) / distance : 0;
    const engine::Vec3 stop = source + toSquare * reach;
    const float angle = std::atan2(toSquare.y, toSquare.x) * RAD_TO_DEG;

    flying->Fly(invoker, magnet, source, stop, 0, MAGNET_TRIP_TIME, {}, engine::Ease::InQuad, true, 0, true);
    // The magnet is built pointing right, so the angle of the path aims its tips at the square: 0
    // for a square to the right, 90 for one straight above.
    magnet->transform.SetLocalEulerAngles({0, 0, angle});

    engine::Handle<engine::Object> held(magnet);
    engine::Handle<GridSquare> target(destSquare);
    invoker->AddAction([held, target, newColor, angle](PendingActionPtr) {
        engine::Object* grabber = held.Get();
        GridSquare* square = target.Get();
        if (!grabber || !square) return;
        // The grabbed symbol hangs behind the magnet's parts, upright.
        ColorSquare* visual = square->visual();
        engine::Image* symbolImage = visual ? visual->bgImage.Get() : nullptr;
        const engine::Vec2 size = symbolImage ? symbolImage->transform().size() : square->transform().size();
        // The copy must be made before ChangeWithParticles below, because it takes the colour the
        // square still has.
        engine::Object* grabbed = MakeSymbolCopy(square->state.color, size);
        grabbed->SetParent(grabber, false);
        // Set after parenting, so that the copy starts exactly over the square although it now
        // moves with the magnet.
        grabbed->transform.SetPosition(square->transform().position());
        grabbed->SetAsFirstSibling();
        // Cancels the magnet's own turn: a magnet at 90 with a child at -90 leaves the symbol
        // upright.
        grabbed->transform.SetLocalEulerAngles({0, 0, -angle});
        ChangeWithParticles(square, newColor);
    });
    invoker->AddAction([held](PendingActionPtr shake) {
        if (engine::Object* grabber = held.Get())
            shake->AddTween(engine::Tweens::ShakePosition(grabber->transform, MAGNET_SHAKE_TIME,
                                                          MAGNET_SHAKE_STRENGTH, MAGNET_SHAKE_VIBRATO, 90));
    });
    invoker->AddAction([held, stop, source](PendingActionPtr back) {
        FlyingIconManager* icons = OptionalManager<FlyingIconManager>();
        engine::Object* grabber = held.Get();
        if (icons && grabber)
            icons->Fly(back, grabber, stop, source, 0, MAGNET_TRIP_TIME, {}, engine::Ease::InQuad, false, 0,
                       true);
    });
    auto self = std::static_pointer_cast<MakeEmptiesAbility>(shared_from_this());
    // This step needs neither magnet nor square, so the puff still shows when either has gone.
    // With no first old colour in the record the smoke is white.
    invoker->AddAction([self, source](PendingActionPtr) {
        if (self->didSmoke) return;
        self->didSmoke = true;
        const ColorEnum old1 = self->data->ColorField("old1");
        if (EffectsManager* effects = OptionalManager<EffectsManager>())
            effects->SmallSmoke(source, old1 == ColorEnum::None ? ColorEnum::White : old1);
    });
}

// The base's fields stay in the list, since the choice of squares and colours still reads them;
// the hand's offset is added.
void MakeEmptiesAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    ChangeColorsAbility::SetDataFields2(fields);
    fields.push_back({"float", "handSourceX", ""});
    fields.push_back({"float", "handSourceY", ""});
}
