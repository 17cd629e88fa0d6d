/*
 * Starts the spinner and a routine that loads the main scene, checking once a frame until it is
 * done.
 */
#include "game/menus/PreloadView.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/menus/MainMenu.h"
#include "game/player/MetricsManager.h"

void PreloadView::Start() {
    if (MetricsManager* metrics = MetricsManager::instance())
        metrics->LogUserMetric(MetricsManager::USER_EVENT_CorelumLoaded, 1, MetricsManager::GetVendor(),
                               MainMenu::GraphicsDeviceTypeName());
    // A full turn ends at the angle it began with, so FastBeyond360 is needed for it to move at
    // all; linear easing hides the seam between loops.
    if (engine::Image* image = spinner.Get())
        engine::Tweens::Rotate(image->transform(), {0, 0, -360}, SPINNER_TURN,
                               engine::RotateMode::FastBeyond360)
            ->SetEase(engine::Ease::Linear)
            ->SetLoops(-1, engine::LoopType::Restart);
    StartRoutine(LoadMainScene());
}

engine::Routine PreloadView::LoadMainScene() {
    std::shared_ptr<engine::SceneLoad> load = engine::Engine::Current().LoadSceneAsync(MAIN_SCENE);
    // With no load to wait for, the routine ends and this screen stays.
    if (!load) co_return;
    while (!load->isDone) co_await engine::NextFrame();
}
