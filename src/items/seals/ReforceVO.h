#pragma once
// One reforce of the assisting hero: its level and the rows of that level and the
// next, cached until the level moves.

#include "engine/inject/Signal.h"
#include "items/seals/SealTableRows.h"

namespace Vek::Module::Seal {

class ReforceVO {
public:
    int title_type = 0;
    int type = 0;
    bool isSelected = false;
    int maxLevel = 0;
    int id = 0;
    const ReforceConfigSet* table = nullptr;
    // Raised with true when the level rose; a view showing the reforce listens while it does.
    Engine::Signal<bool> levelChange;

    int level() const { return level_; }
    void level(int value);
    const ReforceConfig* config() const;
    const ReforceConfig* nextLevelConfig() const;
    int leveUpCost() const;
    bool isH() const { return type > 3; }
    bool isOpen() const { return true; }
    void Rest();
    void Clean();

private:
    void Notify(bool rose);
    const ReforceConfig* Row(int atLevel) const;

    int level_ = 0;
    mutable const ReforceConfig* config_ = nullptr;
    mutable const ReforceConfig* nextConfig_ = nullptr;
    mutable bool configRead_ = false;
    mutable bool nextRead_ = false;
};

} // namespace Vek::Module::Seal
