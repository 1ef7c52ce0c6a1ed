#pragma once
// A gift tree of the red-hero table: its gifts by position (each with one row per
// level), its sections, and the parent links. The levels held here are those of the
// hero shown last; the attributes read each hero's own levels from its model.

#include "engine/inject/Signal.h"
#include "proto/RedHeroGiftConfig.h"

#include <map>
#include <memory>
#include <vector>

namespace Vek::Module::Hero {

class RedHeroGiftVO {
public:
    int id() const { return config ? config->uuid() : 0; }
    int x() const { return config && !config->xy.empty() ? config->xy[0] : 0; }
    int y() const { return config && config->xy.size() > 1 ? config->xy[1] : 0; }
    int moduleId() const { return config ? static_cast<int>(config->moduleId()) : 0; }
    int parentId() const { return config && !config->puuid.empty() ? config->puuid.front() : 0; }
    int level() const { return _level; }
    // A different level takes its row and raises change.
    void level(int value);
    void initLevel(int value);
    // The row of `level` counted from 0, the last row past the end; none without rows.
    const Core::PB::RedHeroGiftConfig* getConfig(int level) const;
    int totalLevel() const { return static_cast<int>(_configs.size()); }
    bool childIsOpen() const { return _level >= totalLevel(); }
    bool canUp() const;
    // Toward the displayed parent: -1 none, 0 from the left, 1 from above, 2 from below.
    int direction() const;
    void AddParent(RedHeroGiftVO& vo);
    void AddConfig(const Core::PB::RedHeroGiftConfig& row);

    Engine::Signal<> change;
    const Core::PB::RedHeroGiftConfig* config = nullptr;

private:
    std::vector<const Core::PB::RedHeroGiftConfig*> _configs;
    int _level = 0;
    RedHeroGiftVO* _displayParentVO = nullptr;
    std::vector<RedHeroGiftVO*> _parents;
};

struct RedHeroGiftModule {
    int moduleId = 0;
    // The gift in grid row 2, which must be complete before the next sections show.
    int openConfineId = 0;
    std::vector<RedHeroGiftVO*> vos;
};

class RedHeroGiftLine {
public:
    static constexpr int kConfineRow = 2;

    void initVOs(const Core::PB::RedHeroGiftConfig& row);
    void ResetParentVOs();
    void ResetLevel();
    void Clean();
    RedHeroGiftVO* gift(int position) const;
    const std::map<int, RedHeroGiftModule>& giftModules() const { return modules_; }

private:
    std::map<int, std::unique_ptr<RedHeroGiftVO>> giftVOs_;
    std::map<int, RedHeroGiftModule> modules_;
};

} // namespace Vek::Module::Hero
