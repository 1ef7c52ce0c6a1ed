#pragma once
// The own player's nation-war buffs as the city battle screen lists them: a cell per buff
// with its icon ("iconImage") and, for stacking buffs, a count badge ("countGO" with
// "countLabel"); a press shows the buff's tip ("tip") with its name, count of most stacks
// and description, the release hides it.

#include "nationwar/map/NationWarRecords.h"
#include "widgets/controls/CommonList.h"
#include "widgets/controls/ISource.h"

namespace Vek::Module::NationWar {

class NationWarBuffTip : public Engine::CloneableComponent<NationWarBuffTip> {
public:
    NationWarBuffTip() = default;
    NationWarBuffTip(const NationWarBuffTip& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarBuffTip"; }

    const NationWarBuffVO* buff() const { return buff_; }
    void buff(const NationWarBuffVO* value);
    // "nameLabel", "countLabel" (count/most) and "descriptionLabel".
    void UpdateView(const NationWarBuffVO* buff);

private:
    const NationWarBuffVO* buff_ = nullptr;
};

class NationWarBuffCell : public Engine::CloneableComponent<NationWarBuffCell>,
                          public Widgets::ISource<NationWarBuffVO*> {
public:
    NationWarBuffCell() = default;
    NationWarBuffCell(const NationWarBuffCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarBuffCell"; }

    // None hides the cell.
    void source(NationWarBuffVO* const& value) override;
    NationWarBuffVO* const& source() const override { return buffVO_; }
    void ShowTip();
    void HideTip();

protected:
    void Awake() override;
    void Start() override;

private:
    NationWarBuffTip* Tip() const;
    NationWarBuffVO* buffVO_ = nullptr;
};

class NationWarBuffList
    : public Engine::CloneableComponent<NationWarBuffList,
                                        Widgets::CommonList<NationWarBuffCell, NationWarBuffVO*>> {
public:
    std::string_view TypeName() const override { return "NationWarBuffList"; }
};

} // namespace Vek::Module::NationWar
