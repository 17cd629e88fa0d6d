// nanolink-save: prints a save file as JSON, and writes a save file from JSON, with the game's own save
// record classes and file code. For maintainers.
//   nanolink-save print FILE        the record in FILE as JSON on standard output, as the game reads it
//                                   (before its first-run set-up or repair)
//   nanolink-save write JSON FILE   the record in the JSON file (or "-" for standard input) into FILE,
//                                   byte for byte as the game saves it; the JSON must be a whole record,
//                                   as print gives it, or nothing is written
//   nanolink-save dump FILE [--by-order]
//                                   every object of the stream with its id, class, member types and values;
//                                   --by-order numbers objects by their place in the stream instead, so
//                                   that two writers' layouts compare equal whatever ids they chose
#include <cstdio>
#include <exception>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <unordered_map>

#include "engine/io/Files.h"
#include "engine/io/NrbfReader.h"
#include "engine/io/RecordJson.h"
#include "game/player/UserDataManager.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: nanolink-save print FILE\n"
                 "       nanolink-save write JSON FILE\n"
                 "       nanolink-save dump FILE [--by-order]\n");
    return 2;
}

int Print(const std::string& path) {
    std::shared_ptr<UserData> record = UserDataManager::Deserialize(engine::Files::ReadAll(path));
    std::cout << engine::RecordJson::ToJson(*record).dump(2, ' ', false,
                                                          nlohmann::json::error_handler_t::replace)
              << "\n";
    return 0;
}

using Json = engine::RecordJson::Json;

Json TypeJson(const engine::NrbfType& type) {
    Json j = {{"binary", static_cast<int>(type.binary)}};
    if (type.primitive != engine::NrbfPrimitive::None) j["primitive"] = static_cast<int>(type.primitive);
    if (!type.className.empty()) j["class"] = type.className;
    if (!type.library.empty()) j["library"] = type.library;
    return j;
}

using IdOf = std::function<int32_t(const engine::NrbfObject*)>;

Json ValueJson(const engine::NrbfValue& value, const IdOf& idOf) {
    if (value.isNull()) return nullptr;
    if (value.isObject()) return Json{{"ref", idOf(value.object())}};
    switch (value.primitive()) {
        case engine::NrbfPrimitive::Boolean:
            return value.boolean();
        case engine::NrbfPrimitive::Single:
            return engine::RecordJson::ToJson(value.single());
        case engine::NrbfPrimitive::Double:
            return value.float64();
        case engine::NrbfPrimitive::UInt64:
            return value.bits();
        default:
            return value.int64();
    }
}

// The stream as it stands, one entry per object in the order read, for looking into odd files.
int Dump(const std::string& path, bool byOrder) {
    engine::NrbfGraph graph = engine::NrbfReader::Read(engine::Files::ReadAll(path));
    std::unordered_map<const engine::NrbfObject*, int32_t> places;
    for (size_t i = 0; i < graph.objectCount(); ++i)
        places.emplace(&graph.object(i), static_cast<int32_t>(i) + 1);
    IdOf idOf = [&](const engine::NrbfObject* o) { return byOrder ? places.at(o) : o->streamId; };
    Json objects = Json::array();
    for (size_t i = 0; i < graph.objectCount(); ++i) {
        const engine::NrbfObject& object = graph.object(i);
        Json j = {{"id", idOf(&object)}};
        if (object.isString()) {
            j["string"] = object.text;
        } else if (object.isClass()) {
            j["class"] = object.classInfo->name;
            if (!object.classInfo->library.empty()) j["library"] = object.classInfo->library;
            Json members = Json::array();
            for (size_t i = 0; i < object.values.size(); ++i)
                members.push_back({{"name", object.classInfo->memberNames[i]},
                                   {"type", TypeJson(object.classInfo->memberTypes[i])},
                                   {"value", ValueJson(object.values[i], idOf)}});
            j["members"] = members;
        } else {
            j["array"] = TypeJson(object.elementType);
            j["shape"] = static_cast<int>(object.shape);
            j["lengths"] = object.lengths;
            Json elements = Json::array();
            for (const engine::NrbfValue& value : object.values) elements.push_back(ValueJson(value, idOf));
            j["elements"] = elements;
        }
        objects.push_back(j);
    }
    Json out = {{"root", idOf(graph.root.object())}, {"objects", objects}};
    std::cout << out.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return 0;
}

int Write(const std::string& jsonPath, const std::string& path) {
    std::string text = jsonPath == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {})
                                       : engine::Files::ReadText(jsonPath);
    // Only a whole save record is written: JSON of another shape (the output of dump, or a record with
    // members missing) would otherwise become an empty record.
    UserData record;
    engine::RecordJson::FromJson(engine::RecordJson::Json::parse(text), record, "root", true);
    engine::Files::WriteAll(path, UserDataManager::Serialize(record));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::string command = argc > 1 ? argv[1] : "";
        if (command == "print" && argc == 3) return Print(argv[2]);
        if (command == "write" && argc == 4) return Write(argv[2], argv[3]);
        if (command == "dump" && (argc == 3 || (argc == 4 && std::string(argv[3]) == "--by-order")))
            return Dump(argv[2], argc == 4);
        return Usage();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nanolink-save: %s\n", e.what());
        return 1;
    }
}
