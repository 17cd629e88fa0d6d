// The board with the pointer dispatcher, the game clock and the tutorial engine, driven the way a finger
// drives it: presses, moves and releases at the screen positions of squares, each followed by a frame.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Pointer.h"
#include "game/battle/board/MouseManager.h"
#include "game/sequencing/Timer.h"
#include "tests/game/battle/board/BoardFixture.h"

class PointerFixture : public BoardFixture {
protected:
    using Cell = std::pair<int, int>;

    PointerFixture() {
        engine::Object* managers = metrics->gameObject();
        timer = managers->AddComponent<Timer>();
        tutorials = managers->AddComponent<TutorialManager>();
        mouse = managers->AddComponent<MouseManager>();
    }

    engine::Vec2 ScreenOf(int col, int row) const { return At(col, row)->transform().position().xy(); }
    engine::Vec2 ScreenOf(const engine::Object* object) const { return object->transform.position().xy(); }

    void Press(int col, int row) { engine::Pointer::Press(ScreenOf(col, row)); }
    void Move(int col, int row) { engine::Pointer::Move(ScreenOf(col, row)); }
    void Release() { engine::Pointer::Release(); }
    void Tap(const engine::Object* object) {
        engine::Pointer::Tap(ScreenOf(object));
        Frames(1);
    }

    // Runs a pointer script. Tokens, separated by spaces: "P23" press and "M23" move at (column 2, row 3),
    // "U" release, "F" one more frame, "W0.6" that many seconds of frames; checks: "?ready" the current
    // state (as StateName), "#3" the squares of the link being drawn. Every token is followed by one frame,
    // unless it is joined to the next by "+" ("M30+M40": both moves in one frame).
    void Run(const std::string& script) {
        std::istringstream tokens(script);
        std::string group;
        while (tokens >> group) {
            std::istringstream joined(group);
            std::string token;
            while (std::getline(joined, token, '+')) RunToken(token);
            Frames(1);
        }
    }

    std::string StateName() const {
        const MouseState* state = mouse->currentState;
        if (state == &mouse->defaultState) return "default";
        if (state == &mouse->drawState) return "draw";
        if (state == &mouse->freeMovementState) return "free";
        if (state == &mouse->readyState) return "ready";
        if (state == &mouse->menuState) return "menu";
        if (state == &mouse->bonusDisplayState) return "bonus";
        return "debug";
    }

    MouseState* StateNamed(const std::string& name) const {
        for (MouseState* state : std::initializer_list<MouseState*>{
                 &mouse->defaultState, &mouse->drawState, &mouse->freeMovementState, &mouse->readyState,
                 &mouse->menuState, &mouse->bonusDisplayState, &mouse->debugState}) {
            mouse->currentState = state;
            if (StateName() == name) return state;
        }
        return nullptr;
    }

    static std::vector<Cell> CellsOf(const Line& line) {
        std::vector<Cell> cells;
        for (const GridSquareState& state : line.gridSquareStates) cells.push_back({state.col, state.row});
        return cells;
    }
    std::vector<Cell> DrawnCells() const {
        return mouse->drawState.currentLine ? CellsOf(*mouse->drawState.currentLine) : std::vector<Cell>{};
    }

    std::vector<std::string> FloatingTextStrings() const {
        std::vector<std::string> texts;
        for (engine::Text* text : FloatingTexts()) texts.push_back(text->text());
        return texts;
    }

    Timer* timer = nullptr;
    TutorialManager* tutorials = nullptr;
    MouseManager* mouse = nullptr;

private:
    void RunToken(const std::string& token) {
        if (token.empty()) return;
        switch (token[0]) {
            case 'P':
                Press(token[1] - '0', token[2] - '0');
                break;
            case 'M':
                Move(token[1] - '0', token[2] - '0');
                break;
            case 'U':
                Release();
                break;
            case 'W':
                Seconds(std::stod(token.substr(1)));
                break;
            case '?':
                EXPECT_EQ(StateName(), token.substr(1)) << "at " << token;
                break;
            case '#':
                EXPECT_EQ(DrawnCells().size(), std::stoul(token.substr(1))) << "at " << token;
                break;
            default:
                break;
        }
    }
};
