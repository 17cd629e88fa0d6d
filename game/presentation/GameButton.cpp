/*
 * Start hooks HandleClick to the click event of the Button on the same object, if there is one.
 */
#include "game/presentation/GameButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/presentation/AudioManager.h"

void GameButton::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    engine::Handle<GameButton> self(this);
    // Holds a handle, so a click after this component is gone does nothing.
    button->onClick.AddListener([self] {
        if (GameButton* owner = self.Get()) owner->HandleClick();
    });
}

void GameButton::HandleClick() {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->clipButton);
}
