// nanolink-save: prints a save file as JSON, and writes a save file from JSON. For maintainers.
//   nanolink-save print FILE        the record in FILE as JSON on standard output
//   nanolink-save write JSON FILE   the record in the JSON file (or "-" for standard input) into FILE
#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>
#include <string>

#include "app/tools/SaveRecord.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfCodec.h"
#include "engine/io/RecordJson.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: nanolink-save print FILE\n"
                 "       nanolink-save write JSON FILE\n");
    return 2;
}

int Print(const std::string& path) {
    std::vector<uint8_t> bytes = engine::Files::ReadAll(path);
    auto record = engine::NrbfCodec::Read<save_tool::UserData>(bytes);
    std::cout << engine::RecordJson::ToJson(record).dump(2, ' ', false,
                                                         nlohmann::json::error_handler_t::replace)
              << "\n";
    return 0;
}

int Write(const std::string& jsonPath, const std::string& path) {
    std::string text = jsonPath == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {})
                                       : engine::Files::ReadText(jsonPath);
    save_tool::UserData record;
    engine::RecordJson::FromJson(engine::RecordJson::Json::parse(text), record);
    std::vector<uint8_t> bytes = engine::NrbfCodec::Write(record, save_tool::kLibrary);
    engine::Files::WriteAll(path, bytes);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::string command = argc > 1 ? argv[1] : "";
        if (command == "print" && argc == 3) return Print(argv[2]);
        if (command == "write" && argc == 4) return Write(argv[2], argv[3]);
        return Usage();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nanolink-save: %s\n", e.what());
        return 1;
    }
}
