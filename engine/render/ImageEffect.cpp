/*
 * Keeps an enabled effect on the renderer's list; disabling copes with the renderer service being
 * gone.
 */
#include "engine/render/ImageEffect.h"

#include "engine/render/Renderer.h"

namespace engine {

void ImageEffect::OnEnable() {
    Renderer::Current().AddImageEffect(this);
}

void ImageEffect::OnDisable() {
    if (auto* renderer = Engine::Current().FindService<Renderer>()) renderer->RemoveImageEffect(this);
}

}  // namespace engine
