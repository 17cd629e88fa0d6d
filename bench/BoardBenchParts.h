// What the board benchmarks build alike: a campaign of twelve levels in one organ, and a board of plain
// squares started on an object.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/combat/LevelData.h"
#include "game/content/BodyData.h"
#include "game/content/GameData.h"
#include "game/content/OrganData.h"

// One body of one organ of twelve levels; the last of them, campaign level 12.
inline LevelData* TwelveLevelCampaign(GameData& content) {
    BodyData* body = content.Add<BodyData>();
    OrganData* organ = content.Add<OrganData>();
    body->organs.push_back(organ);
    content.allBodies.push_back(body);
    for (int i = 0; i < 12; ++i) organ->levels.push_back(content.Add<LevelData>());
    content.InitDictionary();
    return organ->levels.back();
}

// A board on that object, its squares a symbol and a lit picture, filled and started.
inline Grid* StartedBoard(engine::Object* board) {
    Grid* grid = board->AddComponent<Grid>();
    grid->gridSquarePrefab = engine::Template("GridSquare", [](engine::Object& root) {
        root.AddComponent<engine::Image>();
        root.AddComponent<GridSquare>();
        auto* visual = root.AddComponent<ColorSquare>();
        visual->bgImage = engine::Object::Create("Symbol", &root)->AddComponent<engine::Image>();
        visual->colorImage = engine::Object::Create("Lit", &root)->AddComponent<engine::Image>();
    });
    grid->PreStartGame();
    grid->StartGame();
    return grid;
}
