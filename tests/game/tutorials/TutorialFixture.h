// A whole battle with the tutorial engine's teaching aids: the drag finger and arrow templates, the
// battle's feedback text, the finger's trail and the practice panel's template. Scripts are built in the
// tests from the base class's builders.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "game/player/MetricsManager.h"
#include "game/presentation/FocusArrow.h"
#include "game/presentation/PracticeLinksDialog.h"
#include "game/presentation/PresentationTemplates.h"
#include "tests/game/battle/board/LevelFixture.h"
#include "tests/game/tutorials/ScriptedTutorial.h"

class TutorialFixture : public LevelFixture {
protected:
    TutorialFixture() {
        flying->focusArrowPrefab = PointerTemplate("FocusArrow");
        flying->dragFingerPrefab = PointerTemplate("DragFinger");
        battle->tutorialPathDrawer = ParticleTemplates::TutorialPath();
        battle->practiceLinksDialogPrefab = PresentationTemplates::PracticeLinksDialog();
        engine::Object* canvas = grid->gameObject()->parent();
        feedback = MakeRect(canvas, "TutorialFeedback", {800, 80})->AddComponent<engine::Text>();
        feedback->gameObject()->SetActive(false);
        battle->tutorialFeedbackText = feedback;
    }
    // The scripts of a test live in its body: the engine lets go of them without touching them.
    ~TutorialFixture() override {
        tutorials->tutorial = nullptr;
        tutorials->currentStep.reset();
    }

    static engine::Template PointerTemplate(const std::string& name) {
        return engine::Template(name, [](engine::Object& root) {
            auto* arrow = root.AddComponent<FocusArrow>();
            arrow->image = engine::Object::Create("Image", &root)->AddComponent<engine::Image>();
            arrow->text = engine::Object::Create("Caption", &root)->AddComponent<engine::Text>();
        });
    }

    // The "Tutorial" usage metrics so far, as "value sc|ssc".
    std::vector<std::string> StepMetrics() const {
        std::vector<std::string> found;
        std::vector<MetricsEvent> all = handedOver;
        for (const MetricsEvent& event : metrics->metricsEvents.events) all.push_back(event);
        for (const MetricsEvent& event : all)
            if (event.category == "Tutorial")
                found.push_back(std::to_string(event.value) + " " + event.sc + "|" + event.ssc);
        return found;
    }

    // The drag fingers on the flying layer.
    std::vector<FocusArrow*> Fingers() const {
        std::vector<FocusArrow*> fingers;
        engine::Object* layer = flying->flyingIconsParent.Get();
        for (int i = 0; i < layer->childCount(); ++i)
            if (engine::Object* child = layer->GetChild(i);
                child->name == "DragFinger" && !child->isPendingDestroy())
                fingers.push_back(child->GetComponent<FocusArrow>());
        return fingers;
    }

    // In this scene the heroes' portraits and the wave banner lie over the board: only the board and the
    // dialogs take the finger.
    void LeaveTheFingerToTheBoard() {
        auto within = [](const engine::Object* object, const engine::Object* root) {
            for (; object; object = object->parent())
                if (object == root) return true;
            return false;
        };
        for (engine::Graphic* graphic : engine().FindObjectsOfType<engine::Graphic>())
            if (!within(graphic->gameObject(), grid->gameObject()) &&
                !within(graphic->gameObject(), dialogs->dialogsParent.Get()))
                graphic->SetRaycastTarget(false);
    }

    Dialog* StepDialog() const { return tutorials->currentDialog.Get(); }
    engine::Vec3 PanelPosition(const Dialog* dialog) const {
        return dialog->mainParent->transform.position();
    }

    engine::Text* feedback = nullptr;
};
