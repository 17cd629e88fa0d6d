// Mirror classes of the game's save record (game/player/UserData.h and its record types), as the file
// stores them: no namespace, the saved fields public in declaration order with the game's types, the
// two unsaved ones marked so, and the new-record values of the game's constructors (the binary reader
// runs none of them). The two lists that older files lack are optional.
using System;
using System.Collections.Generic;
using System.Runtime.Serialization;

public enum LootType { DONUT = 0, MEDICINE = 1, CARD = 2, ANIMAL = 3 }

public enum CharacterSpecies {
    NONE = 0, RETROBOT = 1, WINGSPANNER = 2, DECIMATOR = 3, GREMILLION = 4,
    SENTINEL = 5, BLOODNAUGHT = 6, PLASMODO = 7, VERDANT = 8
}

public enum ColorEnum {
    None = 0, Ltblue = 1, Green = 2, Dkblue = 3, Red = 4, Purple = 5, Heart = 6, Black = 7, White = 8,
    Empty = 9, Upgradeable = 10, Random = 11, Bomb = 12, Slime = 13, Useless = 14, Useful = 15,
    Blocker = 16, Poison = 17, Bad = 18, EmptyTest = 19
}

public interface UserHeroDataInfoViewContainer {
    UserHeroData GetUserHeroData();
}

[Serializable]
public class UserHeroData : UserHeroDataInfoViewContainer {
    public const float COST_RATE = 0.6f;
    public string characterID;
    public int level = 1;
    public UserHeroData(string characterID) { this.characterID = characterID; }
    public UserHeroData GetUserHeroData() { return this; }
}

[Serializable]
public class UserTeamData {
    public List<string> characterIDs = new List<string>();
}

[Serializable]
public class UserLevelData {
    public string levelID;
    public List<int> starIndices = new List<int>();
    public UserLevelData(string levelID) { this.levelID = levelID; }
}

[Serializable]
public class UserEventLevelData {
    public string levelID;
    public int difficultyToPlayNext;
    public int lastPlayTime;
    public UserEventLevelData(string levelID) { this.levelID = levelID; }
}

[Serializable]
public class UserLootData {
    public LootType type;
    public string characterID;
    public int quantity;
    public int healedTimestamp;
    public int level;
    public CharacterSpecies species;
    public ColorEnum color;
}

[Serializable]
public class UserAchievementData {
    public string achievementID;
    public int stepCollected = -1;
    public UserAchievementData(string achievementID) { this.achievementID = achievementID; }
}

[Serializable]
public class UserData {
    public List<UserHeroData> heroes = new List<UserHeroData>();
    public List<UserTeamData> teams = new List<UserTeamData>();
    public List<UserLevelData> levelsCompleted = new List<UserLevelData>();
    [OptionalField] public List<UserEventLevelData> eventLevelsCompleted = new List<UserEventLevelData>();
    public List<UserLootData> loot = new List<UserLootData>();
    [OptionalField] public List<UserAchievementData> achievements = new List<UserAchievementData>();
    public List<string> flags = new List<string>();
    public string playerName = "";
    public string userID = "";
    public string installSource = "";
    public int xp;
    public bool builtANanobotAlready;
    public string preselectedFreeUpgradeBot;
    public int currentWrenches;
    public int nextWrenchTime;
    public int nextFreeGiftTime;
    public bool musicEnabled = true;
    public bool sfxEnabled = true;
    public bool disableNotifications;
    public bool batterySaverEnabled;
    public bool playOnline;
    public int created;
    public int sessionNum;
    public int changeID;
    public int lastChangeID;
    public float averageBonus = 1;
    public int cheatTimeOffset;
    [NonSerialized] public int lastXPGain;
    [NonSerialized] public bool loaded;
}

// The record as files written before the event levels and achievements existed held it; saved under
// the name UserData.
[Serializable]
public class UserDataBeforeEvents {
    public List<UserHeroData> heroes;
    public List<UserTeamData> teams;
    public List<UserLevelData> levelsCompleted;
    public List<UserLootData> loot;
    public List<string> flags;
    public string playerName;
    public string userID;
    public string installSource;
    public int xp;
    public bool builtANanobotAlready;
    public string preselectedFreeUpgradeBot;
    public int currentWrenches;
    public int nextWrenchTime;
    public int nextFreeGiftTime;
    public bool musicEnabled;
    public bool sfxEnabled;
    public bool disableNotifications;
    public bool batterySaverEnabled;
    public bool playOnline;
    public int created;
    public int sessionNum;
    public int changeID;
    public int lastChangeID;
    public float averageBonus;
    public int cheatTimeOffset;
}

// The record with one member more than the game knows; saved under the name UserData.
[Serializable]
public class UserDataWithExtra {
    public List<UserHeroData> heroes;
    public string extraNote;
    public List<UserTeamData> teams;
    public List<UserLevelData> levelsCompleted;
    public List<UserEventLevelData> eventLevelsCompleted;
    public List<UserLootData> loot;
    public List<UserAchievementData> achievements;
    public List<string> flags;
    public string playerName;
    public string userID;
    public string installSource;
    public int xp;
    public bool builtANanobotAlready;
    public string preselectedFreeUpgradeBot;
    public int currentWrenches;
    public int nextWrenchTime;
    public int nextFreeGiftTime;
    public bool musicEnabled;
    public bool sfxEnabled;
    public bool disableNotifications;
    public bool batterySaverEnabled;
    public bool playOnline;
    public int created;
    public int sessionNum;
    public int changeID;
    public int lastChangeID;
    public float averageBonus;
    public int cheatTimeOffset;
    public int extraCounter;
}
