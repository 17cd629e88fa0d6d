// The save record the game plays on, for content's records that read it. The user data manager
// implements it; reached through Hook<RecordInUse>().
#pragma once

class PlayerRecord;

class RecordInUse {
public:
    // None before a record is made.
    virtual const PlayerRecord* PlayerRecordInUse() const = 0;

protected:
    ~RecordInUse() = default;
};
