// News from the user data manager for the menus: the record in use was reset or replaced under them.
// The main menu implements it; reached through Hook<RecordEvents>().
#pragma once

class RecordEvents {
public:
    // The player starts again from a new record: the menus open their first view.
    virtual void ProgressReset() = 0;
    // The record changed under the map (a backup loaded, levels skipped): the map shows it again.
    virtual void RecordReplaced(bool leaveIfDone, bool forceReload) = 0;

protected:
    ~RecordEvents() = default;
};
