// Owner of the save record in use, and of its file "user.dat" in the persistent data folder: the whole
// record in the binary object stream format, with no header, version or checksum of the game's own.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/content/RecordInUse.h"
#include "game/player/UserData.h"
#include "game/sequencing/Singleton.h"

class UserDataManager : public Singleton<UserDataManager>, public RecordInUse {
public:
    static constexpr const char* SINGLETON_NAME = "UserDataManager";
    // The code library the record classes are saved from; every class record of the file names it.
    static constexpr const char* LIBRARY = "nanolink, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    // A save file the game cannot read is kept beside it under its name with this ending (and ".1",
    // ".2", ... when such files are kept already), never overwritten by the fresh record that replaces it.
    static constexpr const char* BAD_FILE_SUFFIX = ".bad";
    // Each save keeps the file it replaces, when that was good, under its name with this ending; a
    // damaged or missing save file loads it instead.
    static constexpr const char* BACKUP_SUFFIX = ".bak";
    // Seconds the delayed server save waits.
    static constexpr float SERVER_SAVE_DELAY = 5;

    // The record in use; every subsystem reads it here. A load or a reset replaces it.
    std::shared_ptr<UserData> userData = std::make_shared<UserData>();
    const PlayerRecord* PlayerRecordInUse() const override { return userData.get(); }

    // Writes the whole record to the save file, atomically: a save that fails is logged and leaves the
    // previous file as it was. The file it replaces becomes the backup when it was good (read whole or
    // written by this game). The flags matter only while online play is on.
    void SaveUser(bool saveToServerImmediately, bool noServerSave);
    // Reads the save file into a new record in use. A missing file gives a fresh record. A file that
    // is damaged (it cannot be read, its records lack members or hold members the game does not know,
    // beyond the layouts older versions wrote, or it holds broken entries, lists as none or figures out
    // of their ranges) loads the backup instead when that is whole, with a warning, and is moved aside;
    // else a file whose damage can be mended goes on mended, with a copy kept aside, and one that
    // cannot gives a fresh record, the file moved aside. A record without its teams is initialised and
    // saved at once; any other is repaired for older files, and saved at once when it was mended or
    // came from the backup.
    void LoadUser();
    // Starts the game over; only lastChangeID survives.
    void ResetUser();
    // The alternate backup "user_alt.dat"; nothing calls these.
    void SaveUserToAltBackup();
    void LoadUserFromAltBackup();

    // ---- development hooks
    void FinishTutorial();
    void SkipNextLevel();
    void SimulateSessions(int sessions);
    void SkipLevels(int numLevels, bool spendLoot);
    void SetBestTeam() { userData->SetBestTeam(); }
    void UnlockAllCharacters();
    void UnlockAnimalCheat(const std::string& characterID);
    void SaveUserFromEditor() { SaveUser(false, true); }

    // The save file's full path. Throws engine::FileError when the data folder cannot be made.
    std::string SaveFilePath() const;
    // Whether the delayed server save is waiting.
    bool serverSaveRunning() const { return static_cast<bool>(serverSaveRoutine); }

    // The save file's bytes for a record.
    static std::vector<uint8_t> Serialize(const UserData& record);
    // The record a save file holds, as the reader leaves it: members the file lacks are zero, false or
    // empty, lists it holds as none are empty (listsMissingFromFile names those of the record), none
    // entries in the lists are left out (a none team becomes an empty one), each counted in
    // damageMendedOnReading but for the two lists older files lack. Throws engine::NrbfError for a
    // stream it rejects: a root that is not a UserData record, or a record whose members differ from
    // the game's beyond the layouts older versions wrote.
    static std::shared_ptr<UserData> Deserialize(std::span<const uint8_t> bytes);

private:
    // What reading a save file gave: its bytes and its record, or none (logged) when it cannot be read;
    // `repaired` when the record was mended (broken entries, lists as none, figures out of range).
    struct FileRead {
        std::vector<uint8_t> bytes;
        std::shared_ptr<UserData> record;
        bool repaired = false;
    };

    // Writes the record in use to a file of the data folder, the file it replaces kept as the backup
    // when `keepPrevious`; false, with an error line, when it fails.
    bool WriteRecord(const std::string& name, bool keepPrevious);
    // `what` names the file in the log lines ("The save file", "The backup").
    FileRead ReadSaveFile(const std::string& path, const char* what);
    // Keeps the save file beside itself under the first free ".bad" name: a copy of `copy` when given
    // (the save file stays), else the file itself, moved. A failure is logged.
    static void KeepAside(const std::string& path, const std::vector<uint8_t>* copy);
    engine::Routine ServerSave();

    std::string filename = "user.dat";
    std::string altFilename = "user_alt.dat";
    // Whether the save file on disk is known to be good: read whole by the last load, or written since.
    bool saveFileIsGood = false;
    // The delayed server save while it waits.
    engine::RoutineId serverSaveRoutine;
};
