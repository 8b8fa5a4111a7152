/// All the static data of the game, by id: levels, boosters, products, tutorial steps and the calendar's tables.
#pragma once

#include <map>
#include <memory>

#include "Model/GameData/Config/Booster.h"
#include "Model/GameData/Config/GuideCfg.h"
#include "Model/GameData/Config/LevelCfg.h"
#include "Model/GameData/Config/RewardCfgs.h"
#include "engine/core/Shared.h"

inline constexpr int kLastLevel = 107;

/// The level editor's mode. Only the developer start screen switches it on.
bool& CONFIG_VERSION();

/// Every look-up of an id that is not there gives null.
class GameConfig {
public:
    template <class Row>
    using Table = std::map<int, Row>;

    /// Chooses, before the first `sharedInstance`, between reading the archive and the developer export, which reads
    /// the property lists under "GameCfg/" and writes "GameCfg.bin" to the writable folder.
    static void initialize(bool exportMode);
    static GameConfig& sharedInstance() { return engine::shared<GameConfig>(); }
    GameConfig();

    /// False when the archive could not be read, or the export not written.
    bool isLoaded() const { return m_loaded; }
    /// Replaces every table by those of an archive's top-level dictionary.
    void readTables(const engine::Dictionary& archive);

    const Table<std::shared_ptr<const LevelCfg>>& getAllLevelCfgs() const { return m_levels; }
    const LevelCfg* getLevelCfg(int level) const { return shareLevelCfg(level).get(); }
    /// For holding on to a level that the editor may replace.
    std::shared_ptr<const LevelCfg> shareLevelCfg(int level) const;
    void setLevelCfg(int level, LevelCfg cfg) { m_levels[level] = std::make_shared<LevelCfg>(std::move(cfg)); }
    const engine::Dictionary* getPositionTable() const { return m_positions; }
    /// Where the editor saves a level.
    static std::string editedLevelPath(int level);

    const Booster* getBooster(int id) const { return find(m_boosters, id); }
    const Table<GuideCfg>& getGuideCfgs() const { return m_guides; }
    const GuideCfg* getGuideCfg(int id) const { return find(m_guides, id); }
    void setGuideCfg(const GuideCfg& step) { m_guides[step.getID()] = step; }
    const std::vector<DailyBonusCfg>& getDailyBonusArray() const { return m_dailyBonus; }
    const DailyBonusCfg* getDailyBonusCfg(int step) const;
    const Table<ChallengeCfg>& getChallengeCfgs() const { return m_challenges; }
    const ChallengeCfg* getChallengeCfg(int id) const { return find(m_challenges, id); }
    const Table<ActivityTaskCfg>& getActivityTaskCfgs() const { return m_tasks; }
    const ActivityTaskCfg* getActivityTaskCfg(int id) const { return find(m_tasks, id); }
    const Table<ActivityBoxCfg>& getActivityBoxCfgs() const { return m_boxes; }
    const ActivityBoxCfg* getActivityBoxCfg(int id) const { return find(m_boxes, id); }

    const engine::Dictionary* getIAPProductCfg_iPad() const { return m_products[0]; }
    const engine::Dictionary* getIAPProductCfg_iPhone() const { return m_products[1]; }
    const engine::Dictionary* getIAPProductCfg_android() const { return m_products[2]; }
    const engine::Dictionary* getIAPProductCfg_wp() const { return m_products[3]; }

private:
    template <class Row>
    static const Row* find(const Table<Row>& table, int id) {
        const auto row = table.find(id);
        return row == table.end() ? nullptr : &row->second;
    }

    bool decryptGameCfg();
    bool encryptGameCfg();

    Table<std::shared_ptr<const LevelCfg>> m_levels;
    engine::RefPtr<engine::Dictionary> m_positions;
    Table<Booster> m_boosters;
    Table<GuideCfg> m_guides;
    std::vector<DailyBonusCfg> m_dailyBonus;
    Table<ChallengeCfg> m_challenges;
    Table<ActivityTaskCfg> m_tasks;
    Table<ActivityBoxCfg> m_boxes;
    std::array<engine::RefPtr<engine::Dictionary>, 4> m_products;
    bool m_loaded = false;
};
