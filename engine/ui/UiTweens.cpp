#include "engine/ui/UiTweens.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
// A tween of one value of a component, reached through its getter and setter. The component is held by
// handle: a tween that outlives it does nothing. Its key is the component's own address, so that
// Tweens::Kill(component) and Tweens::IsTweening(component) find it.
template <class T, class V>
TweenPtr ValueTween(T& target, V (T::*get)() const, void (T::*set)(V), V end, float duration) {
    Handle<T> h(&target);
    return Tweens::To(std::function<V()>([h, get] { return h ? (h.Get()->*get)() : V{}; }),
                      std::function<void(V)>([h, set](V v) {
                          if (h) (h.Get()->*set)(v);
                      }),
                      end, duration)
        ->SetTarget({static_cast<const Component*>(&target), target.life()});
}
}  // namespace

TweenPtr UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
    return ValueTween(graphic, &Graphic::alpha, &Graphic::SetAlpha, alpha, duration);
}

TweenPtr UiTweens::Color(Graphic& graphic, engine::Color color, float duration) {
    return ValueTween(graphic, &Graphic::color, &Graphic::SetColor, color, duration);
}

TweenPtr UiTweens::FillAmount(Image& image, float amount, float duration) {
    return ValueTween(image, &Image::fillAmount, &Image::SetFillAmount, amount, duration);
}

TweenPtr UiTweens::GroupFade(Group& group, float alpha, float duration) {
    return ValueTween(group, &Group::alpha, &Group::SetAlpha, alpha, duration);
}

}  // namespace engine
