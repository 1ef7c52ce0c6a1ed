#pragma once
// The squad of a scripts' feature as the squad order window edits it: the choosable
// template heroes named by their squad keys, one slot record per hero id, the squad's
// slots (at most six) and the formations offered. It never talks to the server; its
// confirm is the squad word handed back to the scripts.
//
//   SquadOrder squad;
//   squad.Init({.keys = "5,7", .word = 0x7052, .maxNum = 3}, model);
//   squad.Confirm();   // 0x7052

#include "heroes/formationview/FormHeroInfo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class FormationConfig;
}
namespace Vek::Module::Battle {
class FormationData;
}
namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::UIFormation {

class FormationModel;

// The scripts' parameters table (keys 1 to 4) and their close function.
struct SquadOrderRequest {
    // How `keys` name the heroes: squad hero keys (SquadKey), or the story's hero words:
    // hero id in bits 0-7, a fixed member in bit 9 (in the squad whatever the word says,
    // and never taken out), the grade in bits 10-13, the star level in bits 14-21.
    enum class KeyForm { SquadKey, StoryHeroWord };
    KeyForm form = KeyForm::SquadKey;
    std::optional<std::string> keys; // comma-separated, in the form above
    std::uint64_t word = 0;          // the current squad
    int maxNum = 5;
    std::optional<std::string> formations; // comma-separated formation ids to offer
    std::function<void(std::uint64_t)> close;
};

class SquadOrder {
public:
    static constexpr int kEmptyFieldMessage = 150, kFullMessage = 151, kChiefMessage = 154;
    using Slots = std::vector<FormHeroPtr>;

    // False when the request names no heroes: the window shows without being filled.
    bool Init(const SquadOrderRequest& request, FormationModel& model);
    // The shown list: one record per hero id, squad members first.
    const std::vector<FormHeroPtr>& UpdateHeroList();
    // A system message id when the tap is refused, else 0.
    int OnClickHero(const FormHeroPtr& record);
    // The squad word, or a system message id (150) for an empty field.
    std::optional<std::uint64_t> Confirm(int& message) const;

    // Sorts the squad (when a tap asked for it) and fills the nine cells from the layout.
    void UpdateField(const Battle::FormationData* layout);
    void Move(int index, FormationModel& model);
    // The account level changed: the model's open formations are offered, the shown one
    // found again among them (-1 when it is not open).
    void Reoffer(FormationModel& model);

    int maxNum() const { return _maxNum; }
    int selected() const { return selected_; }
    int currentIndex() const { return currentIndex_; }
    const Core::PB::FormationConfig* current() const { return current_; }
    const Battle::FormationData* currentData() const { return currentData_; }
    const std::vector<const Core::PB::FormationConfig*>& opened() const { return opened_; }
    const Slots& currentHeroes() const { return currentHeroes_; }
    const std::array<FormHeroPtr, 9>& fieldHeroCache() const { return fieldHeroCache_; }
    const std::vector<FormHeroPtr>& listHeroes() const { return listHeroes_; }
    const std::vector<std::shared_ptr<Hero::HeroInfo>>& heros() const { return _heros; }

private:
    FormHeroPtr RecordOf(const std::shared_ptr<Hero::HeroInfo>& hero, bool chief = false);
    std::vector<FormHeroPtr> SameHero(int heroId) const;
    void FindCurrent();

    std::map<int, FormHeroPtr> dictHeroes_;
    std::vector<FormHeroPtr> listHeroes_;
    std::vector<FormHeroPtr> listReinforce_; // stays empty in this window
    std::vector<std::shared_ptr<Hero::HeroInfo>> _heros;
    Slots currentHeroes_;
    std::array<FormHeroPtr, 9> fieldHeroCache_{};
    int _maxNum = 5;
    int selected_ = 0;
    bool resort_ = false;
    // Candidates of equal formation priority go by star colour before id.
    bool sortByColour_ = true;
    int currentIndex_ = -1;
    const Core::PB::FormationConfig* current_ = nullptr;
    const Battle::FormationData* currentData_ = nullptr;
    std::vector<const Core::PB::FormationConfig*> opened_;
};

} // namespace Vek::Module::UIFormation
