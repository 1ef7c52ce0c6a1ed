/*
 * Plays the service's queued news one at a time, each as a clip on the roller. PlayNext takes the
 * front entry and play either shows it or moves on to the next; the clip's end calls PlayEnd,
 * which starts the round again until the queue is empty and end hides both items. New arrivals
 * also call PlayNext, but _isPlaying turns them away while a clip runs, so they wait in the queue.
 */
#include "nationwar/bfield/BattlefieldNewsRoller.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "nationwar/bfield/ReportService.h"
#include "ui/sysmsg/MessageData.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/sysmsg/SysmsgTable.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Battle {
namespace {

void Toggle(Engine::GameObject* item, bool shown) {
    if (item) item->SetActive(shown);
}

void Text(Engine::UILabel* label, const std::string& text) {
    if (label) label->text(text);
}

// Keeps empty parts and returns at least one: "a#SPLIT#b" is cut at 1, the search resumes at 1 + 7
// = 8, and the result is "a" and "b"; an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + separator.size();
    }
}

} // namespace

// Copies only the widget references. The service, the message rows, the playing flag and the
// listener number keep their defaults, so a copy registers its own listener in Start.
BattlefieldNewsRoller::BattlefieldNewsRoller(const BattlefieldNewsRoller& other)
    : CloneableComponent(other),
      newsItem(other.newsItem),
      lable(other.lable),
      itemHuge(other.itemHuge),
      label0(other.label0),
      label1(other.label1),
      label2(other.label2),
      roller(other.roller) {}

// After copying, the pointers still name the source's widgets; the map turns them to the clone's.
void BattlefieldNewsRoller::RemapReferences(const Engine::CloneMap& map) {
    newsItem = map.Map(newsItem);
    lable = map.Map(lable);
    itemHuge = map.Map(itemHuge);
    label0 = map.Map(label0);
    label1 = map.Map(label1);
    label2 = map.Map(label2);
    roller = map.Map(roller);
}

void BattlefieldNewsRoller::Awake() {
    MView::Awake();
    Engine::GameObject* self = GetGameObject();
    if (!newsItem) newsItem = self->FindChild(kItemPath);
    if (!lable) lable = self->GetComponentAt<Engine::UILabel>(kLabelPath);
    if (!itemHuge) itemHuge = self->FindChild(kHugeItemPath);
    Engine::UILabel** const labels[] = {&label0, &label1, &label2};
    for (std::size_t i = 0; i < 3; ++i)
        if (!*labels[i]) *labels[i] = self->GetComponentAt<Engine::UILabel>(kHugeLabelPaths[i]);
    if (!roller) roller = self->GetComponentInChildren<Engine::Animation>(true);
}

void BattlefieldNewsRoller::Start() {
    MView::Start();
    if (!reportService) reportService = ReportService::Running();
    if (!sysmsgManager && reportService) sysmsgManager = reportService->sysmsgManager;
    // Set before the first PlayNext below, since a clip's end is what moves the queue on.
    if (roller) roller->onClipEnd = [this] { PlayEnd(); };
    if (reportService) listener_ = reportService->newMessagAdd.Add([this] { PlayNext(); });
    // Plays news queued before this window existed, for which no further signal comes; with
    // nothing queued it hides both items.
    PlayNext();
}

void BattlefieldNewsRoller::OnDestroy() {
    // A service already cleaned up (at logout or shutdown) has dropped its listeners.
    if (reportService && listener_ && reportService == ReportService::Running())
        reportService->newMessagAdd.Remove(listener_);
    listener_ = 0;
    MView::OnDestroy();
}

void BattlefieldNewsRoller::PlayNext() {
    if (_isPlaying) return;
    if (!reportService || reportService->pendingNews.empty()) {
        end();
        return;
    }
    // Copied, because pop_front destroys the entry that a reference would point to.
    const BattlefieldNews news = reportService->pendingNews.front();
    reportService->pendingNews.pop_front();
    play(news);
}

void BattlefieldNewsRoller::play(const BattlefieldNews& news) {
    const Sysmsg::SysmsgTable* table = sysmsgManager ? sysmsgManager->configSet() : nullptr;
    const Sysmsg::MessageData* row = table ? table->Get(static_cast<int>(news.type)) : nullptr;
    if (!row) Core::Debugger::LogError("not find SystemMessage where id=" + std::to_string(news.type));
    // An unknown message id is logged and then skipped like an unmarked kind, so it cannot hold up
    // the queue.
    if (!row || (!row->nationWarSiege && !row->nationWarWorld)) {
        // Only a system message: on to the next one.
        _isPlaying = false;
        // PlayNext and play call each other here, but each round has removed one entry, so the
        // chain ends at the latest when the queue is empty.
        PlayNext();
        return;
    }
    // The order matters to the row's format: all numbers come first, then all names. With two
    // numbers and one name, the name is the third argument.
    std::vector<Utils::FormatArg> args;
    for (const std::uint32_t value : news.iParams) args.emplace_back(value);
    for (const std::string& name : news.sParams)
        args.emplace_back(Utils::StringUtils::GetServerFullName2(name, '%'));
    const std::string text = row->Format(args);
    if (news.type == kHugeNews)
        playNewItemHuge(Split(text, kSplit));
    else
        playNewItem(text);
    _isPlaying = true;
}

void BattlefieldNewsRoller::Roll(const char* clip) {
    if (!roller) return;
    // Stopped first so that the clip starts afresh even when the same one was played last.
    roller->Stop();
    roller->Play(clip);
}

void BattlefieldNewsRoller::playNewItem(const std::string& text) {
    Toggle(itemHuge, false);
    Toggle(newsItem, true);
    Text(lable, text);
    Roll(kRollerClip);
}

void BattlefieldNewsRoller::playNewItemHuge(const std::vector<std::string>& texts) {
    Toggle(newsItem, false);
    Toggle(itemHuge, true);
    Engine::UILabel* const labels[] = {label0, label1, label2};
    // Labels without a part are emptied, or they would keep the previous news' line: two parts
    // fill label0 and label1 and clear label2.
    for (std::size_t i = 0; i < 3; ++i) Text(labels[i], i < texts.size() ? texts[i] : std::string());
    Roll(kHugeClip);
}

void BattlefieldNewsRoller::PlayEnd() {
    // Cleared before PlayNext, which would otherwise return at once.
    _isPlaying = false;
    PlayNext();
}

void BattlefieldNewsRoller::end() {
    Toggle(newsItem, false);
    Toggle(itemHuge, false);
    _isPlaying = false;
}

} // namespace Vek::Module::Battle
