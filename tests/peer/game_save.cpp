// The game's own saving and loading of "user.dat", for the .NET peer:
//   game_save save JSON FOLDER   the JSON's record saved by UserDataManager.SaveUser, with FOLDER as the
//                                base of the data folders (the file is FOLDER/nanolink/user.dat)
//   game_save load FOLDER JSON   the save file below FOLDER loaded by UserDataManager.LoadUser, and the
//                                record in use written as JSON
#include <cstdio>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Files.h"
#include "engine/io/RecordJson.h"
#include "game/player/TimeManager.h"
#include "game/player/UserDataManager.h"

int main(int argc, char** argv) {
    std::string command = argc == 4 ? argv[1] : "";
    if (command != "save" && command != "load") {
        std::fprintf(stderr, "usage: game_save save JSON FOLDER | game_save load FOLDER JSON\n");
        return 2;
    }
    engine::Log::SetEcho(false);
    int status = 1;
    try {
        engine::Engine engine;
        engine::Object* managers = engine::Object::Create("Managers");
        UserDataManager* users = managers->AddComponent<UserDataManager>();
        managers->AddComponent<TimeManager>();
        if (command == "save") {
            engine::Files::SetBaseFolder(argv[3]);
            engine::RecordJson::FromJson(engine::RecordJson::Json::parse(engine::Files::ReadText(argv[2])),
                                         *users->userData);
            // The editor's save: it draws no new change id, so the file holds the case's values.
            users->SaveUserFromEditor();
        } else {
            engine::Files::SetBaseFolder(argv[2]);
            users->LoadUser();
            engine::Files::WriteText(argv[3], engine::RecordJson::ToJson(*users->userData).dump(2) + "\n");
        }
        status = 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game_save: %s\n", e.what());
    }
    // Warnings are shown; errors and the game's error log (red lines) also fail the run.
    for (const engine::LogLine& line : engine::Log::Captured()) {
        bool error =
            line.level == engine::LogLevel::Error || line.text.find("<color=red>") != std::string::npos;
        if (error) status = 1;
        if (error || line.level == engine::LogLevel::Warning) std::fprintf(stderr, "%s\n", line.text.c_str());
    }
    return status;
}
