// Group transparency: an opacity, interactability and hit blocking applied to a whole subtree.
#pragma once

#include "engine/ui/RaycastFilter.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Object;

class Group : public UiBehaviour, public RaycastFilter {
public:
    Group() : UiBehaviour(kGroup) {}
    std::unique_ptr<Component> Copy() const override { return CopyOf(*this); }

    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = Clamp01(a); }
    // Whether widgets below may be used.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Whether graphics below can be hit by the pointer.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    // Groups above this one have no say on its subtree.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    bool IsRaycastLocationValid(Vec2) const override { return blocksRaycasts_; }

    // Whether the groups at and above the object let its widgets be used.
    static bool AllowsInteraction(const Object* object);
    // The product of the groups' opacities at and above the object.
    static float EffectiveAlpha(const Object* object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
