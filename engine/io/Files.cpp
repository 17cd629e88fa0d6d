/*
 * Finds the game's data folders and reads, replaces, renames and deletes files through POSIX
 * calls. The folder paths build on one another, from the base to the persistent folder to the data
 * folder, and the last two are created when asked for. Writing goes through WriteAll, which fills
 * a temporary file, renames it over the target and then syncs the folder. The base folder override
 * is state shared by all callers and has no lock.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

constexpr const char* kAppFolder = "nanolink";
constexpr const char* kDataFolder = "data";
constexpr mode_t kFolderMode = 0700;

// Built on first use, so it can be set even while other statics are being initialised. Empty means
// no override.
std::string& BaseOverride() {
    static std::string base;
    return base;
}

// Takes the error number as a value because clean-up calls made before the throw may overwrite
// errno.
FileError SystemError(const std::string& action, const std::string& path, int error) {
    return FileError(action + " " + path + ": " + std::strerror(error));
}

std::string ParentOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Writes every byte, retrying short writes and interruptions.
bool WriteFully(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Syncing a file does not cover its entry in the folder; without this step a rename could be lost
// in a power cut.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw SystemError("Cannot open folder", folder, errno);
    int rc = ::fsync(fd);
    int error = errno;
    ::close(fd);
    if (rc != 0) throw SystemError("Cannot sync folder", folder, error);
}

}  // namespace

std::string Files::BaseFolder() {
    if (!BaseOverride().empty()) return BaseOverride();
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The base directory rules ignore an empty or relative value.
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    std::string homeFolder = home && home[0] == '/' ? home : "";
    if (homeFolder.empty()) {
        const passwd* entry = ::getpwuid(::getuid());
        if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/')
            throw FileError("Cannot find the home folder for the data folder");
        // The record lies in storage that a later getpwuid call may overwrite, so the path is
        // copied out at once.
        homeFolder = entry->pw_dir;
    }
    return homeFolder + "/.local/share";
}

void Files::SetBaseFolder(const std::string& base) {
    BaseOverride() = base;
}

void Files::CreateFolders(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if (!S_ISDIR(info.st_mode)) throw FileError("Not a folder: " + path);
        return;
    }
    std::string parent = ParentOf(path);
    // The parent of "/" is "/" and that of "." is ".", so the recursion ends there at the latest.
    if (parent != path) CreateFolders(parent);
    // EEXIST is accepted since another process may have made the folder after the stat above.
    if (::mkdir(path.c_str(), kFolderMode) != 0 && errno != EEXIST)
        throw SystemError("Cannot create folder", path, errno);
}

std::string Files::PersistentDataPath() {
    std::string path = BaseFolder() + "/" + kAppFolder;
    CreateFolders(path);
    return path;
}

std::string Files::DataPath() {
    std::string path = PersistentDataPath() + "/" + kDataFolder;
    CreateFolders(path);
    return path;
}

bool Files::Exists(const std::string& path) {
    struct stat info {};
    // A folder, or a path that stat cannot reach, counts as not existing.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void Files::Delete(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) throw SystemError("Cannot delete", path, errno);
}

std::vector<uint8_t> Files::ReadAll(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw SystemError("Cannot open", path, errno);
    std::vector<uint8_t> bytes;
    uint8_t buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            throw SystemError("Cannot read", path, error);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

std::string Files::ReadText(const std::string& path) {
    std::vector<uint8_t> bytes = ReadAll(path);
    return std::string(bytes.begin(), bytes.end());
}

void Files::WriteAll(const std::string& path, std::span<const uint8_t> bytes,
                     const std::string& keepPreviousAs) {
    std::string folder = ParentOf(path);
    CreateFolders(folder);
    std::string temp = path + ".tmp-XXXXXX";
    // The temporary file sits in the target's folder because rename cannot cross file systems.
    // mkostemp fills in the six X's in place, so temp holds the real name afterwards.
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) throw SystemError("Cannot create a temporary file for", path, errno);
    auto fail = [&](const char* action) {
        int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return SystemError(action, path, error);
    };
    if (!WriteFully(fd, bytes.data(), bytes.size())) throw fail("Cannot write");
    // The data must be on disk before the rename; otherwise a crash could leave the file's name on
    // incomplete content.
    if (::fsync(fd) != 0) throw fail("Cannot sync");
    // The fail helper is not used from here on, as it would close the descriptor a second time.
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        throw SystemError("Cannot close", path, error);
    }
    if (!keepPreviousAs.empty()) {
        // The previous file gets its second name as a link made under a temporary name of the kept
        // file, then moved over it; where links are not possible it is moved, and the file is missing
        // until the rename below.
        std::string kept = keepPreviousAs + ".tmp-XXXXXX";
        // Used only to find a free name: the empty file is removed again because link refuses a
        // name that exists.
        int keptFd = ::mkostemp(kept.data(), O_CLOEXEC);
        if (keptFd < 0) {
            int error = errno;
            ::unlink(temp.c_str());
            throw SystemError("Cannot create a temporary file for", keepPreviousAs, error);
        }
        ::close(keptFd);
        ::unlink(kept.c_str());
        bool linked = ::link(path.c_str(), kept.c_str()) == 0;
        int error = errno;
        // On a first write link fails with ENOENT, nothing is moved and the write goes on. Any
        // other link error leads to moving the file itself.
        bool keptPrevious = linked ? ::rename(kept.c_str(), keepPreviousAs.c_str()) == 0
                                   : error != ENOENT && ::rename(path.c_str(), keepPreviousAs.c_str()) == 0;
        if (linked && !keptPrevious) {
            error = errno;
            ::unlink(kept.c_str());
        }
        // No previous file is nothing to keep.
        if (!keptPrevious && !(!linked && error == ENOENT)) {
            ::unlink(temp.c_str());
            throw SystemError("Cannot keep the previous file of", path, error);
        }
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        throw SystemError("Cannot replace", path, error);
    }
    SyncFolder(folder);
}

void Files::WriteText(const std::string& path, std::string_view text) {
    WriteAll(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

int Files::DeleteLeftoverTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    // The same prefix WriteAll gives its temporary files.
    std::string prefix = fs::path(path).filename().string() + ".tmp-";
    std::error_code error;
    int deleted = 0;
    // A folder that cannot be opened gives an iterator already at its end, so the result is 0.
    for (const auto& entry : fs::directory_iterator(ParentOf(path), error)) {
        std::string name = entry.path().filename().string();
        // mkostemp's suffix has six characters: for save.dat, save.dat.tmp-a1B2c3 matches and
        // save.dat.tmp-old does not. A write of the same path still under way has such a file too,
        // so call this only when none is running.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
            entry.is_regular_file(error) && fs::remove(entry.path(), error))
            ++deleted;
    }
    return deleted;
}

void Files::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) throw SystemError("Cannot rename", from, errno);
    // Syncing the folder of the new name covers both names as long as they share one folder.
    SyncFolder(ParentOf(to));
}

}  // namespace engine
