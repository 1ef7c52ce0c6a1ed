#pragma once
// The battlefield window's news ticker: rolls the queued news one after another, those of
// the kinds marked for the city battle or the world; the three-line news (message 1963)
// in its own item. Other kinds were only system messages and are skipped at once.

#include "ui/framework/MView.h"

#include <string>
#include <vector>

namespace Vek::Engine {
class Animation;
class GameObject;
class UILabel;
} // namespace Vek::Engine
namespace Vek::Module::Sysmsg {
class SysmsgManager;
}

namespace Vek::Module::Battle {

class ReportService;
struct BattlefieldNews;

class BattlefieldNewsRoller : public Engine::CloneableComponent<BattlefieldNewsRoller, UI::MView> {
public:
    static constexpr int kHugeNews = 1963;
    static constexpr const char* kSplit = "#SPLIT#";
    static constexpr const char* kRollerClip = "Roller";
    static constexpr const char* kHugeClip = "Roller_02";
    // Where the window's parts sit when it does not name them.
    static constexpr const char* kItemPath = "newsItem";
    static constexpr const char* kLabelPath = "newsItem/lable";
    static constexpr const char* kHugeItemPath = "itemHuge";
    static constexpr const char* kHugeLabelPaths[3] = {"itemHuge/label0", "itemHuge/label1",
                                                       "itemHuge/label2"};

    BattlefieldNewsRoller() = default;
    BattlefieldNewsRoller(const BattlefieldNewsRoller& other);
    std::string_view TypeName() const override { return "BattlefieldNewsRoller"; }
    void RemapReferences(const Engine::CloneMap& map) override;

    // The running service and its message rows unless set.
    ReportService* reportService = nullptr;
    Sysmsg::SysmsgManager* sysmsgManager = nullptr;
    Engine::GameObject* newsItem = nullptr;
    Engine::UILabel* lable = nullptr;
    Engine::GameObject* itemHuge = nullptr;
    Engine::UILabel* label0 = nullptr;
    Engine::UILabel* label1 = nullptr;
    Engine::UILabel* label2 = nullptr;
    Engine::Animation* roller = nullptr;

    bool isPlaying() const { return _isPlaying; }
    void PlayNext();
    void PlayEnd();
    void playNewItem(const std::string& text);
    void playNewItemHuge(const std::vector<std::string>& texts);
    void play(const BattlefieldNews& news);
    void end();

protected:
    // Takes the parts not set from its children (the paths above) and the roller from
    // its own object or below.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Roll(const char* clip);
    bool _isPlaying = false;
    int listener_ = 0;
};

} // namespace Vek::Module::Battle
