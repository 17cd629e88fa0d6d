// The game's two data folders and the file operations on them. Every write replaces its file atomically.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/FileError.h"

namespace engine {

class Files {
public:
    // The folder that keeps the player's files between runs: $XDG_DATA_HOME/nanolink, or
    // ~/.local/share/nanolink when that variable is empty or not an absolute path. Created (mode 0700)
    // on first use; throws FileError when it cannot be.
    static std::string PersistentDataPath();
    // The folder the tools write their output under: a "data" folder inside the persistent one, created
    // the same way.
    static std::string DataPath();
    // Puts both folders below `base` (as if $XDG_DATA_HOME were `base`); an empty string goes back to the
    // environment. Tests use it to keep their files in a temporary directory.
    static void SetBaseFolder(const std::string& base);

    static bool Exists(const std::string& path);
    // Removes the file; a missing file is not an error.
    static void Delete(const std::string& path);
    // The whole file. Throws FileError when it cannot be read.
    static std::vector<uint8_t> ReadAll(const std::string& path);
    static std::string ReadText(const std::string& path);
    // Writes the whole file atomically: a temporary file in the same folder is written, flushed and
    // synced, then renamed over the old one, and the folder is synced. Missing parent folders are created
    // (mode 0700). On failure the old file is left as it was and FileError is thrown. With
    // `keepPreviousAs`, the file replaced stays under that name (in the same folder, replacing a file of
    // that name) once the new one is in place; the file's own name is never missing meanwhile.
    static void WriteAll(const std::string& path, std::span<const uint8_t> bytes,
                         const std::string& keepPreviousAs = "");
    static void WriteText(const std::string& path, std::string_view text);
    // Gives a file a new name in the same folder, replacing a file of that name, atomically; the folder
    // is synced. Throws FileError when it cannot.
    static void Rename(const std::string& from, const std::string& to);
    // Deletes the temporary files that writes of `path` left behind when the process died mid-write;
    // returns how many there were.
    static int DeleteLeftoverTemporaries(const std::string& path);

private:
    static std::string BaseFolder();
    static void CreateFolders(const std::string& path);
};

}  // namespace engine
