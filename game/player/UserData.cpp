/*
 * Keeps the player's progress as one record of lists (bots, teams, loot, levels, achievements) and
 * plain figures, and holds the operations that change them. Entries are found by a scan from the
 * front, so each id should stand once in its list; the adding operations and DropBrokenEntries see
 * to that. The number of completed campaign levels is also the player's place in the campaign, so
 * that list must hold nothing else. Effects outside the record go through hooks and managers that
 * may be absent, and the top bar is left alone while a simulator runs.
 */
#include "game/player/UserData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/combat/LevelData.h"
#include "game/content/BattleInPlay.h"
#include "game/content/BodyData.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/content/OrganData.h"
#include "game/player/AudioSettingsEvents.h"
#include "game/player/FrameRate.h"
#include "game/player/MenuLessonIds.h"
#include "game/player/MetricsManager.h"
#include "game/player/ShopManager.h"
#include "game/player/SimulationFlags.h"
#include "game/player/TimeManager.h"
#include "game/player/WalletEvents.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/Hook.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"

namespace {

bool Simulating() {
    return SimulationFlags::Any();
}

// The top bar shows the wallet and the experience again; nothing without one.
void RefreshWallet() {
    if (WalletEvents* wallet = Hook<WalletEvents>()) wallet->WalletChanged();
}

// Without a clock the time is 0, so whatever is stamped then reads as 1970.
int32_t Now() {
    TimeManager* clock = TimeManager::instance();
    return clock ? static_cast<int32_t>(clock->UnixTimestamp(true)) : 0;
}

// Null until a GameDataManager exists, so callers test it before looking up levels or bodies.
const GameData* Content() {
    GameDataManager* content = GameDataManager::instance();
    return content ? &content->gameData : nullptr;
}

// The id must name a bot the game has, because the result of the lookup is dereferenced as it is.
// DropBrokenEntries, given the content, takes unknown ids out of the bots, loot and teams.
const CharacterData& Character(const std::string& characterID) {
    return *GameDataManager::GetCharacterDataById(characterID);
}

// The first record whose key field equals key, or none.
template <class Record, class Key>
std::shared_ptr<Record> FindBy(const std::vector<std::shared_ptr<Record>>& list, std::string Record::*field,
                               const Key& key) {
    for (const auto& record : list)
        if ((*record).*field == key) return record;
    return nullptr;
}

// A sum as a record holds it: past the largest or smallest value it stops there rather than wrapping.
int32_t Saturated(int64_t sum) {
    // The caller has to widen one operand to 64 bits before adding. A sum made in 32 bits would
    // overflow before the clamp could see it.
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// The usage-event name of a loot kind; none for kinds that record nothing.
const char* LootMetricKind(LootType type) {
    switch (type) {
        case LootType::DONUT:
            return "Coins";
        case LootType::MEDICINE:
            return "Crystals";
        case LootType::CARD:
            return "SpareParts";
        default:
            return nullptr;
    }
}

}  // namespace

// ---- life cycle and settings

void UserData::Init() {
    // Three teams mark a record that is already set up, so a further call leaves the player's bots
    // and settings as they are.
    if (teams.size() >= 3) return;
    while (teams.size() < 3) teams.push_back(std::make_shared<UserTeamData>());
    // The teams have to exist by now: AddHero puts a bot into the first team only if there is one.
    AddHero(std::make_shared<UserHeroData>(STARTER_BOT));
    created = Now();
    SetAudio(true, true);
    disableNotifications = false;
    batterySaverEnabled = false;
}

void UserData::Migrate() {
    auto missing = [&](const char* name) {
        return std::find(listsMissingFromFile.begin(), listsMissingFromFile.end(), name) !=
               listsMissingFromFile.end();
    };
    // Every list the file lacked already reads as empty; these two also mark files from before event
    // levels and achievements existed.
    if (missing("eventLevelsCompleted")) eventLevelsCompleted.clear();
    // A file without achievements also has both switches turned off here, whatever values it was
    // read with.
    if (missing("achievements")) {
        achievements.clear();
        disableNotifications = false;
        batterySaverEnabled = false;
    }
}

// Takes out entries the rest of the record's code could not work with and returns how many it
// removed. The bots go first, because the teams are then checked against those that remain.
// Without content the checks for unknown bots and levels are skipped, but repeated entries, empty
// stacks and faulty teams are still dropped.
int UserData::DropBrokenEntries(const GameData* content) {
    int dropped = 0;
    // Returns true so that a removal test can log, count and remove an entry in one expression.
    auto drop = [&](const std::string& what) {
        engine::Log::Warning("The save file " + what + "; it is left out.");
        ++dropped;
        return true;
    };
    auto quoted = [](const std::string& text) { return "\"" + text + "\""; };
    auto unknownBot = [&](const std::string& id) { return content && !content->FindCharacterData(id); };

    // Filled while the bots are checked: an id that is already in the set marks a repeat, and the
    // first of the two stays. An unknown bot returns before the insertion, so the teams cannot use
    // it either.
    std::set<std::string> owned;
    std::erase_if(heroes, [&](const std::shared_ptr<UserHeroData>& hero) {
        const std::string& id = hero->characterID;
        if (unknownBot(id)) return drop("names the bot " + quoted(id) + ", which the game does not have");
        if (!owned.insert(id).second) return drop("lists the bot " + quoted(id) + " twice");
        return false;
    });
    std::erase_if(loot, [&](const std::shared_ptr<UserLootData>& stack) {
        if (stack->quantity <= 0) return drop("holds a loot stack of " + std::to_string(stack->quantity));
        if (UserLootData::HasID(stack->characterID) && unknownBot(*stack->characterID))
            return drop("holds loot of the bot " + quoted(*stack->characterID) +
                        ", which the game does not have");
        return false;
    });
    // Each team is built again in its old order from the members that pass. With A and B owned, a
    // team of A, B, A, X becomes A, B and counts two drops. A team may end up empty, but it is not
    // removed, so the team indices keep their meaning.
    for (size_t t = 0; t < teams.size(); ++t) {
        std::vector<std::string> members;
        for (const std::string& id : teams[t]->characterIDs) {
            std::string where = " in team " + std::to_string(t + 1);
            if (!owned.count(id))
                drop("puts " + quoted(id) + ", which is not an owned bot," + where);
            else if (std::find(members.begin(), members.end(), id) != members.end())
                drop("puts " + quoted(id) + " twice" + where);
            else if (members.size() >= MAX_TEAM_SIZE)
                drop("puts " + quoted(id) + " after the fifth bot" + where);
            else
                members.push_back(id);
        }
        teams[t]->characterIDs = std::move(members);
    }
    // A level or an achievement is recorded once: a second record of one would hide the first from the
    // searches, or (for a campaign level) stand for a level won that is not.
    auto once = [&](auto& list, auto id, const char* what) {
        // The set starts empty for each list, so a campaign level and an event level may share a
        // name. The && calls drop only when the insertion fails, that is, for the second and later
        // records of a name.
        std::set<std::string> seen;
        std::erase_if(list, [&](const auto& entry) {
            const std::string& name = (*entry).*id;
            return !seen.insert(name).second &&
                   drop("lists the " + std::string(what) + " " + quoted(name) + " twice");
        });
    };
    once(levelsCompleted, &UserLevelData::levelID, "level");
    once(eventLevelsCompleted, &UserEventLevelData::levelID, "event level");
    once(achievements, &UserAchievementData::achievementID, "achievement");
    if (content) {
        // Campaign and event names are kept apart, so an event level listed among the campaign
        // levels is dropped too. Left in, it would move the player one level further, since
        // GetNextLevelData goes by the length of that list.
        std::set<std::string> campaign, events;
        for (const BodyData* body : content->allBodies)
            for (const OrganData* organ : body->organs)
                for (const LevelData* level : organ->levels) campaign.insert(level->name);
        for (const LevelData* level : content->eventLevels) events.insert(level->name);
        std::erase_if(levelsCompleted, [&](const std::shared_ptr<UserLevelData>& level) {
            return !campaign.count(level->levelID) &&
                   drop("names the level " + quoted(level->levelID) + ", which the game does not have");
        });
        std::erase_if(eventLevelsCompleted, [&](const std::shared_ptr<UserEventLevelData>& level) {
            return !events.count(level->levelID) &&
                   drop("names the event level " + quoted(level->levelID) + ", which the game does not have");
        });
    }
    // Init gives a record without its teams the starter bot; one with them would have none to play.
    if (heroes.empty() && teams.size() >= 3 && content && content->FindCharacterData(STARTER_BOT)) {
        // With no bot owned, the team check above has emptied every team, so AddHero finds room in
        // the first one. AddHero looks the bot up, which is why the content must know it. The bot
        // given here does not count as a drop.
        engine::Log::Warning("The save file leaves the player no bot; the starter bot is given again.");
        AddHero(std::make_shared<UserHeroData>(STARTER_BOT));
    }
    return dropped;
}

// Brings each figure into the range the game can work with, logs every change and returns their
// number. It changes values and removes repeated stars, but takes out no bot, stack or level. A
// `now` of 0 or less means the time is not known.
int UserData::RepairFigures(int32_t now) {
    int repaired = 0;
    auto warn = [&](const std::string& what, const std::string& figure, const std::string& range,
                    const std::string& taken) {
        engine::Log::Warning("The save file gives " + what + " " + figure + ", outside " + range +
                             "; it is taken as " + taken + ".");
        ++repaired;
    };
    // A figure below its range becomes the lowest value; one above it the highest, or `above`.
    auto within = [&](int32_t& figure, int64_t low, int64_t high, const std::string& what,
                      std::optional<int64_t> above = std::nullopt) {
        if (figure >= low && figure <= high) return;
        // Only figures above the range use `above`; this lets a wait be tested against one limit
        // and cut to an earlier one.
        auto taken = static_cast<int32_t>(figure < low ? low : above.value_or(high));
        warn(what, std::to_string(figure), std::to_string(low) + " to " + std::to_string(high),
             std::to_string(taken));
        figure = taken;
    };
    // A wait of at most `longest` seconds ends no later than that after the clock, and a day for clock
    // adjustments; past it the wait ends after its longest.
    auto wait = [&](int32_t& time, int64_t longest, const std::string& what) {
        // Without a known time a wait has nothing to be measured against, so only negative values
        // are corrected.
        if (now <= 0) return within(time, 0, INT32_MAX, what);
        // With a longest wait of an hour, an end two hours ahead is within the slack and stays,
        // while one a week ahead is cut to an hour from now. The sums are made in 64 bits and held
        // to the largest 32-bit time, because the result goes back into a 32-bit field.
        within(time, 0, std::min<int64_t>(int64_t{now} + longest + CLOCK_SLACK, INT32_MAX), what,
               std::min<int64_t>(int64_t{now} + longest, INT32_MAX));
    };
    within(xp, 0, MAX_XP, "the experience");
    within(currentWrenches, 0, MAX_HELD_WRENCHES, "the wrenches");
    within(nextWrenchTime, 0, INT32_MAX, "the next wrench time");
    wait(nextFreeGiftTime, GIFT_WAIT_SECONDS, "the free gift's time");
    within(created, 0, INT32_MAX, "the creation time");
    within(sessionNum, 0, INT32_MAX, "the session count");
    for (const auto& hero : heroes)
        within(hero->level, 1, CharacterData::MAX_LEVEL, "the bot " + hero->characterID + " level");
    for (const auto& stack : loot) {
        wait(stack->healedTimestamp, UserLootData::LONGEST_HEAL_TIME, "a repair's end");
        within(stack->level, 0, CharacterData::MAX_LEVEL, "a dropped bot's level");
    }
    for (const auto& level : eventLevelsCompleted) {
        within(level->difficultyToPlayNext, 0, 3, "the event level " + level->levelID + " difficulty");
        within(level->lastPlayTime, 0, INT32_MAX, "the event level " + level->levelID + " time");
    }
    for (const auto& achievement : achievements)
        within(achievement->stepCollected, -1, INT32_MAX,
               "the achievement " + achievement->achievementID + " step");
    for (const auto& level : levelsCompleted) {
        // Stars are brought into range before repeats are sought, since two different figures can
        // become the same star: 3, 40, 31 turns into 3, 31, 31 and then 3, 31. That counts as two
        // repairs, one for the 40 and one for the repeat.
        std::vector<int32_t>& stars = level->starIndices;
        for (int32_t& star : stars) within(star, 0, 31, "a star of the level " + level->levelID);
        // A star goal is collected once.
        std::set<int32_t> seen;
        auto twice = std::remove_if(stars.begin(), stars.end(),
                                    [&](int32_t star) { return !seen.insert(star).second; });
        if (twice != stars.end()) {
            // The warning comes before the erase, while size() still gives the old count; the
            // distance to `twice` is the count that stays.
            warn("the level " + level->levelID + " stars", std::to_string(stars.size()),
                 "goals collected once", std::to_string(twice - stars.begin()));
            stars.erase(twice, stars.end());
        }
    }
    // The test for a finite number is needed because NaN is neither below 0 nor above 100. Once in
    // the average it would stay there, as UpdateAvgBonus mixes the old value into each new one.
    if (!std::isfinite(averageBonus) || averageBonus < 0 || averageBonus > 100) {
        warn("the line-bonus average", std::to_string(averageBonus), "0 to 100", "1");
        averageBonus = 1;
    }
    return repaired;
}

// Both switches are stored before the listener is told, so it finds the new values if it reads the
// record.
void UserData::SetAudio(bool music, bool sfx) {
    musicEnabled = music;
    sfxEnabled = sfx;
    if (AudioSettingsEvents* audio = Hook<AudioSettingsEvents>()) audio->AudioSettingsChanged();
}

void UserData::SetBatterySaver(bool enabled) {
    batterySaverEnabled = enabled;
    FrameRate::Refresh();
}

void UserData::UpdateAvgBonus(float newValue) {
    // A moving average in which a value's share shrinks by a fifth with each later one. From an
    // average of 1, a new value of 6 gives 0.2 * 6 + 0.8 * 1 = 2.
    averageBonus = 0.2f * newValue + 0.8f * averageBonus;
}

void UserData::AddFlag(const std::string& flag) {
    if (!HasFlag(flag)) flags.push_back(flag);
}

bool UserData::HasFlag(const std::string& flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// ---- experience and player level

int UserData::xpForLevel(int level) {
    // Level n starts at 15 * (n - 1)^2 + 90 experience: 105 for level 2, 150 for level 3, 225 for
    // level 4. Level 1 starts at 0, outside the formula.
    if (level < 2) return 0;
    // The square is a single-precision product, cut to an integer. Levels past the largest experience a
    // record can hold (a damaged file's) start at that largest value.
    float steps = static_cast<float>(level - 1);
    int64_t square = std::min<int64_t>(static_cast<int64_t>(steps * steps), INT32_MAX);
    return static_cast<int>(std::min<int64_t>(square * 15 + 90, INT32_MAX));
}

int UserData::level() const {
    // The inverse of xpForLevel: 150 gives the root of 60 / 15, which is 2, so level 3; 149 gives
    // about 1.98, so level 2. Below 105 the formula is not used, because under 90 it would take
    // the root of a negative number.
    if (xp < xpForLevel(2)) return 1;
    float steps = std::sqrt(static_cast<float>(xp - 90) / 15.0f);
    return static_cast<int>(std::floor(steps)) + 1;
}

void UserData::AddXP(int amount) {
    // Passed through a float as the level-up screen passes it; nothing changes below 2^24. The largest int
    // becomes 2^31 on the way, one past what an int holds.
    float passed = std::floor(static_cast<float>(amount));
    int gain = passed >= 2147483648.0f ? INT32_MAX : static_cast<int>(passed);
    // Holds the gain that was asked for, even when the sum below stops at the limit and the
    // experience rises by less.
    lastXPGain = gain;
    // A damaged or hand-written file can hold experience near the limit.
    xp = Saturated(int64_t{xp} + gain);
    if (!Simulating()) RefreshWallet();
}

// ---- owned bots and teams

std::shared_ptr<UserHeroData> UserData::GetUserHeroData(const std::string& characterID) const {
    return FindBy(heroes, &UserHeroData::characterID, characterID);
}

// Nothing happens for a null bot or one already owned. Otherwise the bot starts at level 1,
// whatever level it came with, and the record shares the object with the caller. Only the first
// team takes new bots; when it is full the bot is owned but stands in no team.
void UserData::AddHero(std::shared_ptr<UserHeroData> hero) {
    if (!hero || HasHero(hero->characterID)) return;
    hero->level = 1;
    heroes.push_back(hero);
    if (teams.empty() || teams[0]->characterIDs.size() >= MAX_TEAM_SIZE) return;
    std::vector<std::string>& team = teams[0]->characterIDs;
    // A bot with a team bonus becomes the leader.
    if (Character(hero->characterID).HasPassiveAbility())
        team.insert(team.begin(), hero->characterID);
    else
        team.push_back(hero->characterID);
}

// Has to be asked before AddHero; afterwards the same bot reads as a repeat.
std::string UserData::GetMetricsSubcatForNewOrRepeatHero(const std::string& characterID) const {
    return HasHero(characterID) ? "Repeat" : "New";
}

// Goes through the bots in the order they were added and stops at the first that can level up,
// which need not be the lowest or the strongest.
std::shared_ptr<UserHeroData> UserData::FindUpgradeableAnimal() const {
    for (const auto& hero : heroes)
        if (hero->CanLevelUp(*this, false)) return hero;
    return nullptr;
}

std::vector<std::shared_ptr<UserHeroData>> UserData::FindLowestLevelNanobots(
    int count, int maxLevel, const std::string& includeBot) const {
    // The bot in includeBot is left out of this scan because it is put in front later, whatever
    // its level. With levels 4, 2, 2 and 7, a maxLevel of 5, a count of 3 and the level 7 bot
    // included, the result is 7, 2, 2.
    std::vector<std::shared_ptr<UserHeroData>> bots;
    for (const auto& hero : heroes)
        if (hero->level <= maxLevel && hero->characterID != includeBot) bots.push_back(hero);
    // Bots of equal level come out in random order: one shuffle, then a stable sort by level.
    std::shuffle(bots.begin(), bots.end(), engine::Random::Generator());
    // The sort must be stable, or the random order of equal levels would not be sure to survive
    // it.
    std::stable_sort(bots.begin(), bots.end(),
                     [](const auto& a, const auto& b) { return a->level < b->level; });
    if (!includeBot.empty()) {
        engine::Log::Debug(includeBot);
        if (std::shared_ptr<UserHeroData> included = GetUserHeroData(includeBot)) {
            engine::Log::Debug(includeBot);
            bots.insert(bots.begin(), included);
        }
    }
    // The included bot counts toward `count`, so it pushes out the last of the others. Taking the
    // smaller size keeps resize from adding null entries, and a negative count gives an empty
    // list.
    bots.resize(std::min(bots.size(), static_cast<size_t>(std::max(count, 0))));
    return bots;
}

// A bot at level 1 counts for nothing: levels 1, 4 and 2 give 0 + 3 + 1 = 4 upgrades.
int UserData::TotalUpgradesDone() const {
    int upgrades = 0;
    for (const auto& hero : heroes) upgrades += hero->level - 1;
    return upgrades;
}

void UserData::SetTeamHeroes(int teamIndex, const std::vector<std::shared_ptr<UserHeroData>>& members) {
    if (teamIndex < 0 || static_cast<size_t>(teamIndex) >= teams.size()) return;
    teams[teamIndex]->SetHeroes(members);
}

// The share of maxCost() the team uses up: above 1 the team is over the limit. An index without a
// team gives 0, the same as an empty team.
float UserData::GetTeamCostRatio(int teamIndex) const {
    if (teamIndex < 0 || static_cast<size_t>(teamIndex) >= teams.size()) return 0;
    int cost = 0;
    for (const std::string& id : teams[teamIndex]->characterIDs) cost += Character(id).cost;
    return static_cast<float>(cost) / static_cast<float>(maxCost());
}

int UserData::GetTeamNumColors(int teamIndex) const {
    if (teamIndex < 0 || static_cast<size_t>(teamIndex) >= teams.size()) return 0;
    std::set<ColorEnum> colors;
    for (const std::string& id : teams[teamIndex]->characterIDs) colors.insert(Character(id).color);
    return static_cast<int>(colors.size());
}

// Puts the five bots with the highest total score within maxCost() into the first team and returns
// that total. With fewer than five bots, or when no five fit the limit, it returns 0 and leaves
// the team as it was. Shortlists keep the search small: four rarities with five bots each would
// make a pool of 20, which has 15,504 choices of five.
int UserData::SetBestTeam() {
    struct Candidate {
        std::string id;
        int score;
        int cost;
    };
    // The five highest-scoring bots of each rarity, lowest score first, in the order rarities were met.
    std::vector<std::pair<CharacterRarity, std::vector<Candidate>>> shortlists;
    for (const auto& hero : heroes) {
        const CharacterData& character = Character(hero->characterID);
        auto list = std::find_if(shortlists.begin(), shortlists.end(),
                                 [&](const auto& entry) { return entry.first == character.rarity; });
        if (list == shortlists.end()) {
            shortlists.emplace_back(character.rarity, std::vector<Candidate>{});
            // Adding to the vector can move its entries, so the iterator is taken anew.
            list = shortlists.end() - 1;
        }
        std::vector<Candidate>& shortlist = list->second;
        Candidate candidate{hero->characterID, character.GetPScore(static_cast<float>(hero->level)),
                            character.cost};
        // The list is sorted upward, so its front is the bot to beat. A newcomer with the same
        // score does not replace it once the list is full.
        if (shortlist.size() < 5 || shortlist.front().score < candidate.score) {
            shortlist.push_back(candidate);
            std::stable_sort(shortlist.begin(), shortlist.end(),
                             [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
            while (shortlist.size() > 5) shortlist.erase(shortlist.begin());
        }
    }
    std::vector<Candidate> pool;
    for (const auto& entry : shortlists) pool.insert(pool.end(), entry.second.begin(), entry.second.end());

    int best = 0;
    const int limit = maxCost();
    const size_t n = pool.size();
    // Every five-member choice in pool order, cut short as soon as the cheapest completion is over the
    // limit (every bot weighs at least 5).
    for (size_t i = 0; i + 4 < n; ++i) {
        int c1 = pool[i].cost;
        // Four more bots weigh at least 20: with a limit of 40, a first bot of cost 25 cannot be
        // part of any team. The loop goes on instead of stopping, because the pool is not sorted
        // by cost and a later bot may be cheaper.
        if (c1 + 20 > limit) continue;
        for (size_t j = i + 1; j + 3 < n; ++j) {
            int c2 = c1 + pool[j].cost;
            if (c2 + 15 > limit) continue;
            for (size_t k = j + 1; k + 2 < n; ++k) {
                int c3 = c2 + pool[k].cost;
                if (c3 + 10 > limit) continue;
                for (size_t l = k + 1; l + 1 < n; ++l) {
                    int c4 = c3 + pool[l].cost;
                    if (c4 + 5 > limit) continue;
                    for (size_t m = l + 1; m < n; ++m) {
                        if (c4 + pool[m].cost > limit) continue;
                        int score =
                            pool[i].score + pool[j].score + pool[k].score + pool[l].score + pool[m].score;
                        // Only a higher total replaces the team, so of equal teams the first one
                        // found stays. The team is rewritten at each improvement, which leaves the
                        // best one in place when the loops end.
                        if (score > best && !teams.empty()) {
                            best = score;
                            teams[0]->characterIDs = {pool[i].id, pool[j].id, pool[k].id, pool[l].id,
                                                      pool[m].id};
                        }
                    }
                }
            }
        }
    }
    return best;
}

// ---- loot

int UserData::GetLootQuantity(LootType type, const std::optional<std::string>& characterID,
                              CharacterSpecies species, ColorEnum color) const {
    // All four keys are passed to the match. AddLootQuantity removes a stack that falls to zero,
    // so no match and nothing held come to the same answer.
    for (const auto& stack : loot)
        if (stack->Matches(type, characterID, species, color)) return stack->quantity;
    return 0;
}

int UserData::GetTotalCards() const {
    int64_t cards = 0;
    for (const auto& stack : loot)
        if (stack->type == LootType::CARD) cards += stack->quantity;
    return Saturated(cards);
}

// Serves for gains and for spending, which is a negative amount. The caller has to check that
// enough is held, since the operation does not refuse or report a shortfall. A negative
// refreshTopBarDelay leaves the top bar as it is, and without subcatForMetrics no usage event is
// recorded.
void UserData::AddLootQuantity(int amount, LootType type, const std::optional<std::string>& characterID,
                               CharacterSpecies species, ColorEnum color, float refreshTopBarDelay,
                               const std::optional<std::string>& subcatForMetrics) {
    // Recorded before the stack changes, also when there is nothing to spend.
    const char* kind = LootMetricKind(type);
    if (subcatForMetrics && kind) {
        // The sign goes into the name and the size into the figure: -50 of MEDICINE is recorded as
        // "SpendCrystals" with 50. Only CARD loot adds a detail, its color and species.
        std::string category = std::string(amount >= 0 ? "Gain" : "Spend") + kind;
        std::string detail = type == LootType::CARD ? ColorEnumHelper::ColorEnumToString(color) + "_" +
                                                          CharacterData::SpeciesToString(species)
                                                    : "";
        if (MetricsManager* metrics = MetricsManager::instance())
            metrics->LogUserMetric(category, std::abs(amount), *subcatForMetrics, detail, false);
    }

    auto found = std::find_if(loot.begin(), loot.end(), [&](const auto& stack) {
        return stack->Matches(type, characterID, species, color);
    });
    // The insertion can move the list's entries, so `found` is set again from its result; the
    // lines below then work alike for old and new stacks.
    if (found == loot.end()) {
        auto stack = std::make_shared<UserLootData>();
        stack->type = type;
        stack->characterID = characterID;
        stack->species = species;
        stack->color = color;
        found = loot.insert(loot.end(), stack);
    }
    (*found)->quantity = Saturated(int64_t{(*found)->quantity} + amount);
    // Spending more than is held leaves no stack and no debt.
    if ((*found)->quantity <= 0) loot.erase(found);

    if (refreshTopBarDelay >= 0 && !Simulating()) {
        // The refresh runs later, and its action captures nothing from this record. It looks up
        // the top bar only then, so either may be gone or replaced during the pause.
        PendingActionPtr refresh = AnimationManager::GetNewRootAction();
        refresh->AddPause(refreshTopBarDelay);
        refresh->AddAction([](PendingActionPtr) { RefreshWallet(); });
    }
}

std::vector<std::shared_ptr<UserLootData>> UserData::HealedAnimalToLootData(
    const UserData* /*userData*/, const UserLootData& healedAnimalLootData) {
    // Without a battle the multiplier is 1. The random bonus is drawn on each call, so the same
    // bot can give different amounts: a reward of 7 with a bonus of 1.45 makes 10.15, cut to 10.
    // The parts are only returned; adding them to a record is up to the caller.
    BattleInPlay* battle = Hook<BattleInPlay>();
    float multiplier = battle ? battle->LootMultiplier() : 1;
    float bonus = ShopManager::lootForRepairMultiplier();
    const CharacterData& character = Character(healedAnimalLootData.characterID.value_or(""));
    auto parts = std::make_shared<UserLootData>();
    parts->type = LootType::CARD;
    parts->species = character.species;
    parts->color = character.color;
    parts->quantity = static_cast<int32_t>(
        std::floor(multiplier * static_cast<float>(healedAnimalLootData.cardReward()) * bonus));
    return {parts};
}

// A bot already owned is not kept, even as a set reward. For others setRewardBots skips the roll;
// without it the roll must not exceed the keep rate of the bot's rarity at this level number.
bool UserData::KeepsDroppedBot(const std::string& characterID, int levelNum, float roll,
                               bool setRewardBots) const {
    if (HasHero(characterID)) return false;
    return setRewardBots || roll <= CharacterData::RarityToKeepRate(Character(characterID).rarity, levelNum);
}

// ---- campaign, event levels and achievements

std::shared_ptr<UserLevelData> UserData::GetCompletedLevel(const std::string& levelID) const {
    return FindBy(levelsCompleted, &UserLevelData::levelID, levelID);
}

std::shared_ptr<UserEventLevelData> UserData::GetCompletedEventLevel(const std::string& levelID) const {
    return FindBy(eventLevelsCompleted, &UserEventLevelData::levelID, levelID);
}

// A level played again only passes its stars to the existing record. A second record would
// lengthen the list and so move the player a level further.
void UserData::AddCompletedLevel(const std::string& levelID, const std::vector<int32_t>& newStarIndices) {
    std::shared_ptr<UserLevelData> record = GetCompletedLevel(levelID);
    if (!record) {
        record = std::make_shared<UserLevelData>(levelID);
        levelsCompleted.push_back(record);
    }
    record->AddStars(newStarIndices);
}

void UserData::AddCompletedEventLevel(const std::string& levelID, int difficulty) {
    std::shared_ptr<UserEventLevelData> record = GetCompletedEventLevel(levelID);
    if (!record) {
        record = std::make_shared<UserEventLevelData>(levelID);
        eventLevelsCompleted.push_back(record);
    }
    // The latest play decides, not the hardest one: finishing difficulty 2 stores 3, and finishing
    // 0 after that stores 1.
    record->difficultyToPlayNext = difficulty + 1;
    record->lastPlayTime = Now();
}

int UserData::EventLevelTriesLeft(const std::string& levelID) const {
    std::shared_ptr<UserEventLevelData> record = GetCompletedEventLevel(levelID);
    // An event level without a record has not been finished yet and has one try.
    return record ? record->TriesLeft() : 1;
}

LevelData* UserData::GetNextLevelData(bool returnLastIfNoMore) const {
    const GameData* content = Content();
    if (!content) return nullptr;
    // Indices start at 0, so the number of completed levels is the index of the next one: after 12
    // levels it is 12, the thirteenth.
    int next = static_cast<int>(levelsCompleted.size());
    LevelData* level = content->GetLevelDataForLevelIndex(next);
    if (level && level->IsConfigured()) return level;
    // Reached when the campaign has no further level or the next one is not configured. The last
    // completed level is given instead if asked for, which needs at least one completed level.
    if (returnLastIfNoMore && next > 0) return content->GetLevelDataForLevelIndex(next - 1);
    return nullptr;
}

BodyData* UserData::currentBody() const {
    const GameData* content = Content();
    if (!content) return nullptr;
    // Past the last level no body matches, so the last body stays current. Null is left for
    // missing content or content without bodies.
    if (BodyData* body = content->GetBodyDataForLevelIndex(static_cast<int>(levelsCompleted.size())))
        return body;
    return content->allBodies.empty() ? nullptr : content->allBodies.back();
}

int UserData::TotalStarsCollected() const {
    int stars = 0;
    for (const auto& level : levelsCompleted) stars += static_cast<int>(level->starIndices.size());
    return stars;
}

std::shared_ptr<UserAchievementData> UserData::GetUserAchievementData(
    const std::string& achievementID) const {
    return FindBy(achievements, &UserAchievementData::achievementID, achievementID);
}

void UserData::UpdateUserAchievementData(const std::string& achievementID, int stepCollected) {
    std::shared_ptr<UserAchievementData> record = GetUserAchievementData(achievementID);
    if (!record) {
        record = std::make_shared<UserAchievementData>(achievementID);
        achievements.push_back(record);
    }
    // The step is stored as given, even when it is lower than the one before.
    record->stepCollected = stepCollected;
}

int UserData::GetCurrentAchievementStep(const std::string& achievementID) const {
    std::shared_ptr<UserAchievementData> record = GetUserAchievementData(achievementID);
    // No record and a record at -1 both give step 0; with step 2 collected, the current step is 3.
    if (!record) return 0;
    // A damaged file may hold any number: below -1 reads as nothing collected, and the last step
    // number cannot run past the largest one.
    int64_t next = static_cast<int64_t>(record->stepCollected) + 1;
    return static_cast<int>(std::clamp<int64_t>(next, 0, INT32_MAX));
}

int UserData::AchievementProgress(AchievementType type) const {
    // Progress is counted from the lists on each call and stored nowhere, so it falls when entries
    // are removed, as by RemoveLastCompletedLevel.
    switch (type) {
        case AchievementType::UPGRADE_NANOBOTS:
            return TotalUpgradesDone();
        case AchievementType::COMPLETE_LEVEL:
            return static_cast<int>(levelsCompleted.size());
        case AchievementType::COLLECT_NANOBOTS:
            return static_cast<int>(heroes.size());
        case AchievementType::WIN_EVENTS:
            return static_cast<int>(eventLevelsCompleted.size());
        case AchievementType::COLLECT_STARS:
            return TotalStarsCollected();
    }
    return 0;
}

// ---- development operations

void UserData::FinishTutorial() {
    // Brings the record to the state after the tutorial: up to five levels of the first organ with
    // star 0 each, their experience, the lesson flags and five more bots. Without content the
    // levels are skipped and the rest still runs. Called again, it adds the experience once more,
    // while levels, flags and bots stay single.
    const GameData* content = Content();
    if (content && !content->allBodies.empty() && !content->allBodies.front()->organs.empty()) {
        const OrganData& organ = *content->allBodies.front()->organs.front();
        for (size_t slot = 0; slot < 5 && slot < organ.levels.size(); ++slot) {
            AddCompletedLevel(organ.levels[slot]->name, {0});
            AddXP(LevelData::GetLevelXP(static_cast<int>(slot) + 1));
        }
    }
    for (const char* id : {MenuLessonIds::COLLECT_ANIMALS, MenuLessonIds::PLAY_TUTORIAL_LEVELS,
                           MenuLessonIds::EDIT_TEAM, MenuLessonIds::UPGRADE})
        AddFlag(std::string(USERFLAG_TUTORIAL_) + id);
    // These bots must exist in the content, since AddHero looks up each one it places. Those that
    // find the first team full are owned without a place in it.
    for (const char* id : {"1_CC_gremillion_purple", "3_UC1_gremillion_green", "1_CC_retrobot_green",
                           "1_CC_sentinel_red", "1_CC_verdant_ltblue"})
        AddHero(std::make_shared<UserHeroData>(id));
    // Comes last, so the levels, flags and bots are in the record before the running lesson is
    // told to stop.
    if (LessonEvents* lessons = Hook<LessonEvents>()) lessons->StopLesson();
}

int UserData::GetOrganStars(const OrganData* organData) const {
    int stars = 0;
    // Goes through the organ's levels and not the record's, so levels without a record add
    // nothing, and a null organ gives 0.
    if (!organData) return stars;
    for (const LevelData* level : organData->levels)
        if (std::shared_ptr<UserLevelData> record = GetCompletedLevel(level->name))
            stars += static_cast<int>(record->starIndices.size());
    return stars;
}

// Takes the player back one level, since the length of the list is the place in the campaign. The
// level's stars go with it, while the experience it gave stays.
void UserData::RemoveLastCompletedLevel() {
    if (!levelsCompleted.empty()) levelsCompleted.pop_back();
}
