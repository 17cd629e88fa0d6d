// A look at the screen as it was drawn last, the way a player would read it: the layout check over it,
// with the open dialogs, speech bubbles and arrows as panels that must lie whole on the screen. Each
// problem fails the test and is printed as "[problem] SCREEN: what"; each screen looked at is printed
// as "[screen] SCREEN". With NANOLINK_SCREENS naming a folder, the frame goes there as SCREEN.png.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "game/menus/RewardsView.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/FocusArrow.h"
#include "tests/support/LayoutCheck.h"

class ScreenLooks {
public:
    // What the screen shows is a battle: its pictures that take no taps may draw over its buttons.
    // Where frames were laid out undrawn, the screen as it stands now is drawn first.
    std::vector<std::string> Look(const std::string& screen, bool battle = false) {
        if (!engine::Renderer::Current().drawing) {
            const layout_check::DrawingOn drawn;
            engine::Renderer::Current().DrawFrame();
        }
        layout_check::Options options;
        options.untappableMayCover = battle;
        engine::Engine& engine = engine::Engine::Current();
        for (Dialog* dialog : engine.FindObjectsOfType<Dialog>())
            if (dialog->gameObject()->activeInHierarchy() && !dialog->gameObject()->isPendingDestroy())
                options.panels.push_back(dialog->mainParent ? dialog->mainParent.Get()
                                                            : dialog->gameObject());
        for (FocusArrow* arrow : engine.FindObjectsOfType<FocusArrow>())
            if (arrow->gameObject()->activeInHierarchy() && !arrow->gameObject()->isPendingDestroy())
                options.panels.push_back(arrow->gameObject());
        // The crates' belt carries them across the screen's edges.
        for (RewardsView* rewards : engine.FindObjectsOfType<RewardsView>())
            if (rewards->cratesParent) options.mayRunOffScreen.push_back(rewards->cratesParent.Get());
        std::vector<std::string> found;
        for (const layout_check::Problem& problem : layout_check::Check(options))
            found.push_back(problem.ToString());
        ++screens;
        problems += static_cast<int>(found.size());
        std::cout << "[screen] " << screen << std::endl;
        for (const std::string& problem : found) {
            std::cout << "[problem] " << screen << ": " << problem << std::endl;
            ADD_FAILURE() << screen << ": " << problem;
        }
        if (const char* folder = std::getenv("NANOLINK_SCREENS"); folder && *folder)
            engine::Renderer::Current().SaveScreenshot(std::string(folder) + "/" + screen + ".png");
        return found;
    }

    int screens = 0;
    int problems = 0;
};
