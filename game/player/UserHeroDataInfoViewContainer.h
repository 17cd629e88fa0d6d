// Anything a bot information page can be opened on: an owned bot, or a menu entry that stands for one.
#pragma once

class UserHeroData;

class UserHeroDataInfoViewContainer {
public:
    virtual ~UserHeroDataInfoViewContainer() = default;
    // The owned-bot record the entry stands for.
    virtual UserHeroData* GetUserHeroData() = 0;
};
