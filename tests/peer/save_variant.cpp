// Writes a save file from JSON in a shape the game's own writer never makes, for the .NET peer to read:
//   save_variant JSON FILE before-events   without the event-level and achievement lists
//   save_variant JSON FILE with-extra      with two members the game does not know
#include <cstdio>
#include <exception>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/NrbfCodec.h"
#include "engine/io/RecordJson.h"
#include "game/player/UserDataManager.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: save_variant JSON FILE before-events|with-extra\n");
        return 2;
    }
    try {
        // Exit codes tell the two kinds of failure apart: 2 for a wrong argument count or an
        // unknown shape, 1 for an exception while reading, encoding or writing.
        std::string shape = argv[3];
        UserData record;
        engine::RecordJson::FromJson(engine::RecordJson::Json::parse(engine::Files::ReadText(argv[1])),
                                     record);
        engine::NrbfGraph graph = engine::NrbfCodec::Encode(record, UserDataManager::LIBRARY);
        engine::NrbfObject& root = *graph.root.object();
        // The member list is edited on a copy, and the root object takes it over only when the
        // edits are done.
        auto info = std::make_shared<engine::NrbfClassInfo>(*root.classInfo);
        // Names, types and values are parallel lists, so an insert must touch all three at the
        // same index, or later members would be read under the wrong name or type.
        auto insert = [&](size_t at, const char* name, engine::NrbfType type, engine::NrbfValue value) {
            info->memberNames.insert(info->memberNames.begin() + at, name);
            info->memberTypes.insert(info->memberTypes.begin() + at, std::move(type));
            root.values.insert(root.values.begin() + at, value);
        };
        if (shape == "before-events") {
            // The index is looked up again for each name, because the first erase moves every
            // later member down by one.
            for (const char* name : {"eventLevelsCompleted", "achievements"}) {
                int i = info->MemberIndex(name);
                info->memberNames.erase(info->memberNames.begin() + i);
                info->memberTypes.erase(info->memberTypes.begin() + i);
                root.values.erase(root.values.begin() + i);
            }
        } else if (shape == "with-extra") {
            insert(1, "extraNote", engine::NrbfType::String(),
                   engine::NrbfValue::Ref(graph.NewString("written by a later version")));
            // The size is read after the first insert: with 10 members, extraNote goes in at 1 and
            // extraCounter at 11, the end.
            insert(info->memberNames.size(), "extraCounter",
                   engine::NrbfType::Primitive(engine::NrbfPrimitive::Int32), engine::NrbfValue::Int32(7));
        } else {
            std::fprintf(stderr, "save_variant: unknown shape %s\n", shape.c_str());
            // Leaving here comes before WriteAll, so an unknown shape writes no file.
            return 2;
        }
        root.classInfo = info;
        engine::Files::WriteAll(argv[2], engine::NrbfWriter::Write(graph));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "save_variant: %s\n", e.what());
        return 1;
    }
}
