// A battle scene as the board sees it: the player-data managers, a 1000 by 1000 screen with one surface,
// the board (600 by 480 units, centred, so a cell is 100 by 80) with its hint trail, the flying layer, the
// action runner and a sprite registry holding every symbol and its lit picture.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/GridSquareAttachment.h"
#include "game/battle/board/Line.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/ParticleTemplates.h"
#include "game/sequencing/AnimationManager.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/battle/board/SymbolSprites.h"
#include "tests/game/player/PlayerFixture.h"

class BoardFixture : public PlayerFixture {
protected:
    static constexpr engine::Vec2 BOARD_SIZE{600, 480};

    BoardFixture() {
        engine().GetService<engine::UiSystem>().SetScreenSize({1000, 1000});
        Grid::rows = Grid::cols = 6;
        Grid::rowOffset = 0;

        engine::Object* managers = metrics->gameObject();
        managers->AddComponent<AnimationManager>();
        battle->gridSquareAttachmentPrefab = engine::Template("Badge", [](engine::Object& root) {
            root.AddComponent<GridSquareAttachment>()->text = root.AddComponent<engine::Text>();
        });

        engine::Object* canvas = engine::Object::Create("Canvas");
        canvas->AddComponent<engine::Surface>();
        canvas->AddComponent<engine::Raycaster>();

        engine::Object* layer = MakeRect(canvas, "Flying", {1000, 1000});
        flying = managers->AddComponent<FlyingIconManager>();
        flying->flyingIconsParent = layer;
        flying->flyingTextPrefab = engine::Template("FlyingText", [](engine::Object& root) {
            root.transform.SetSizeDelta({300, 60});
            root.AddComponent<engine::Text>()->SetColor(engine::Color::Black());
        });

        sprites = managers->AddComponent<SpriteReferencesManager>();
        sprites->spriteReferenceDatas.push_back(SymbolSprites());

        engine::Object* boardObject = MakeRect(canvas, "Board", BOARD_SIZE);
        grid = boardObject->AddComponent<Grid>();
        grid->gridSquarePrefab = engine::Template("GridSquare", [](engine::Object& root) {
            root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            root.AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
            root.AddComponent<GridSquare>();
            auto* visual = root.AddComponent<ColorSquare>();
            visual->bgImage = MakeRect(&root, "Symbol", {90, 70})->AddComponent<engine::Image>();
            visual->colorImage = MakeRect(&root, "Lit", {90, 70})->AddComponent<engine::Image>();
        });
        engine::Object* hintLine = engine::Object::Create("HintLine", canvas);
        hintTrail = hintLine->AddComponent<engine::ParticleSystem>();
        hintTrail->main.playOnAwake = false;
        grid->hintLine = hintLine;
    }

    // No board test expects an error line.
    void TearDown() override {
        for (const engine::LogLine& line : engine::Log::Captured())
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }

    ~BoardFixture() override {
        Grid::rows = Grid::cols = 6;
        Grid::rowOffset = 0;
    }

    static engine::Object* MakeRect(engine::Object* parent, const std::string& name, engine::Vec2 size) {
        engine::Object* o = engine::Object::Create(name, parent);
        o->transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        o->transform.SetSizeDelta(size);
        return o;
    }

    // The effect service with the game's particle templates, for flights with trails and smoke; it makes
    // its pools when it starts, in the next frame.
    void AddEffects() {
        EffectsManager::glowParticles.clear();
        EffectsManager::jitters.clear();
        ParticleTemplates::AssignTo(*battle);
        effects = metrics->gameObject()->AddComponent<EffectsManager>();
        Frames(1);
    }

    // A board of the given size, as the level start builds it.
    void Build(int rows = 6, int cols = 6) {
        grid->PreStartGame();
        Grid::rows = rows;
        Grid::cols = cols;
        grid->StartGame();
    }

    // Paints the board from a picture, one string per row from the top, letters as in the help diagrams
    // ("l", "g", "d", "r", "p", "h", "w" blocker, "e" empty, "x" poison, "b" bomb, "s" slime).
    void Paint(const std::vector<std::string>& picture) {
        for (size_t line = 0; line < picture.size(); ++line) {
            int row = static_cast<int>(picture.size() - 1 - line);
            for (size_t col = 0; col < picture[line].size(); ++col)
                At(static_cast<int>(col), row)->ChangeColor(FromLetter(picture[line][col]));
        }
    }

    static ColorEnum FromLetter(char letter) {
        switch (letter) {
            case 'l':
                return ColorEnum::Ltblue;
            case 'g':
                return ColorEnum::Green;
            case 'd':
                return ColorEnum::Dkblue;
            case 'r':
                return ColorEnum::Red;
            case 'p':
                return ColorEnum::Purple;
            case 'h':
                return ColorEnum::Heart;
            case 'w':
                return ColorEnum::Blocker;
            case 'e':
                return ColorEnum::Empty;
            case 'x':
                return ColorEnum::Poison;
            case 'b':
                return ColorEnum::Bomb;
            case 's':
                return ColorEnum::Slime;
            default:
                return ColorEnum::None;
        }
    }

    static char ToLetter(ColorEnum color) {
        for (char letter : std::string("lgdrphwexbs"))
            if (FromLetter(letter) == color) return letter;
        return '.';
    }

    // The board as a picture, one string per row from the top; "." where no square stands.
    std::vector<std::string> Picture() const {
        std::vector<std::string> picture;
        for (int row = Grid::rows - 1; row >= 0; --row) {
            std::string line;
            for (int col = 0; col < Grid::cols; ++col) {
                GridSquare* square = At(col, row);
                line += square ? ToLetter(square->state.color) : '.';
            }
            picture.push_back(line);
        }
        return picture;
    }

    GridSquare* At(int col, int row) const { return grid->GetGridSquare(col, row); }

    // A link through the squares at these (column, row) positions, as the draw state makes it.
    LinePtr Link(const std::vector<std::pair<int, int>>& cells) const {
        LinePtr line = Line::Create();
        for (auto [col, row] : cells) line->AddGridSquareState(At(col, row)->state);
        return line;
    }

    // A campaign of `count` levels; the level manager plays level `playing` (1-based).
    void PlayCampaignLevel(int playing, int count = 6) {
        levels->levelData = AddCampaign(count)[playing - 1];
    }

    // The texts now floating on the flying layer, in creation order.
    std::vector<engine::Text*> FloatingTexts() const {
        std::vector<engine::Text*> texts;
        engine::Object* layer = flying->flyingIconsParent.Get();
        for (int i = 0; i < layer->childCount(); ++i)
            if (auto* text = layer->GetChild(i)->GetComponent<engine::Text>()) texts.push_back(text);
        return texts;
    }

    FlyingIconManager* flying = nullptr;
    SpriteReferencesManager* sprites = nullptr;
    EffectsManager* effects = nullptr;
    Grid* grid = nullptr;
    engine::ParticleSystem* hintTrail = nullptr;
};
