#pragma once
// What every item tip view answers alike: the shown item's own key, picture, colour,
// count, styles, names, description and place, read from the item when the tip is drawn.
// A kind's tip view adds what its layout reads besides.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Vek::Module::Inventory {

template <class TipsKind, class Shown>
class TipsItemOf : public TipsKind {
public:
    std::uint32_t Key() const override { return shown_->Key(); }
    std::string AssetName() const override { return shown_->AssetName(); }
    int Color() const override { return shown_->Color(); }
    std::int64_t Count() const override { return shown_->Count(); }
    // A tip never changes the count of what it shows.
    void SetCount(std::int64_t) override {}
    std::optional<int> IconStyle() const override { return shown_->IconStyle(); }
    int TipStyle() const override { return shown_->TipStyle(); }
    int ItemTypeId() const override { return shown_->ItemTypeId(); }
    std::string FullName() const override { return shown_->FullName(); }
    std::string HtmlName() const override { return shown_->HtmlName(); }
    std::string Description() const override { return shown_->Description(); }
    std::int64_t Position() const override { return shown_->Position(); }

protected:
    explicit TipsItemOf(std::shared_ptr<Shown> shown) : shown_(std::move(shown)) {}

    std::shared_ptr<Shown> shown_;
};

} // namespace Vek::Module::Inventory
