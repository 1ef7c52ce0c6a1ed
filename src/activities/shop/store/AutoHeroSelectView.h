#pragma once
// The hero choice of the mysterious shop's automatic buying (menu 920): up to five
// heroes, handed back to the auto-buy settings window as a word of one id per byte.
// Only ids 1 to 255 fit a byte, so only those heroes are offered.

#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <vector>

namespace Vek::Module::Shop {

class ShopManager;
class AutoHeroSelectCell;

class AutoHeroSelectView : public Engine::CloneableComponent<AutoHeroSelectView, UI::Window> {
public:
    static constexpr int kMenuId = 920;
    static constexpr std::size_t kMostHeroes = 5;
    static constexpr int kOfferedHeroesConst = 1732, kCellsPerRow = 5;

    AutoHeroSelectView() = default;
    AutoHeroSelectView(const AutoHeroSelectView& other) : CloneableComponent(other) {}

    ShopManager* manager = nullptr;

    // Whether a hero can be offered: its id has to fit a byte of the word.
    static bool Offerable(int heroId) { return heroId >= 1 && heroId <= 255; }

    // Opened by the settings window: reads its words, makes the hero cells on the
    // first opening and marks the heroes received.
    void OnEventShow(std::uint64_t heroWord, std::uint64_t switches);
    // Reads the hero word and the switch word the settings window handed over.
    void initSendHeroList(std::uint64_t heroWord, std::uint64_t switches);
    // Chooses or drops a hero; a sixth choice does nothing.
    bool SelectHeroHead(int heroId);
    // Whether the hero came with the settings window's word, and whether it is chosen.
    bool ContainHeroGrogHeroId(int heroId) const;
    bool checkHeroID(int heroId) const;
    void clearList();
    // The word of the heroes chosen, in their order.
    std::uint64_t ChosenWord() const;
    void OnClickSelect();
    void OnCloseView();
    const std::vector<int>& selectHeros() const { return selectHeros_; }
    // The heroes the settings window handed over.
    std::vector<int> sendHerosList;
    const std::vector<AutoHeroSelectCell*>& allHeroIDs() const { return cells_; }
    std::string_view TypeName() const override { return "AutoHeroSelectView"; }

protected:
    void Awake() override;

private:
    ShopManager* Manager() const;
    void MakeCells();
    void closeMenu(std::uint64_t heroWord, std::uint64_t switches);

    std::vector<int> selectHeros_;
    std::vector<AutoHeroSelectCell*> cells_;
    bool cellsMade_ = false;
    std::uint64_t oldHeroStatus_ = 0, uputs_ = 0;
};

} // namespace Vek::Module::Shop
