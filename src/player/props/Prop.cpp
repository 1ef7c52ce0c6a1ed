/*
 * Creates attributes, each a config row with a value and an optional matcher, from an id, a packed
 * word or a text cell, and turns them back into words or display text. Most creation paths end in
 * Assign, which guards read-only attributes. Percent attributes hold fractions, so 0.25 is shown
 * as 25; packed words carry them in thousandths and plain values in tenths.
 */
#include "player/props/Prop.h"

#include "core/Debugger.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "player/props/PropMatcher.h"
#include "player/props/PropRounding.h"
#include "player/props/PropSet.h"
#include "player/props/PropText.h"
#include "proto/PropConfig.h"
#include "ui/text/CompositeFormat.h"

#include <cmath>
#include <limits>

namespace Vek::Module::Props {

namespace {

constexpr float kPercentScale = 1000.0f;
constexpr float kPlainScale = 10.0f;
// In a packed word bits 0 to 6 hold the id and bit 7 the sign.
constexpr std::uint64_t kSignBit = 0x80;
constexpr std::uint64_t kIdMask = 0x7F;
// Bits 8 to 63 hold the magnitude.
constexpr double kMaxMagnitude = double(std::uint64_t(1) << 55) * 2.0 - 1.0;

void LogMissingRow(int id) {
    Core::Debugger::LogError("CreateInstance3 props config not find id===========>>>> " + std::to_string(id));
}

// Without a row, or when the row's format does not fit the value, the bare number is returned, so
// a bad config row costs a log line and not the text.
std::string Formatted(const Core::PB::PropConfig* row, Utils::FormatArg value) {
    const Utils::FormatArg args[] = {value};
    if (row == nullptr) return Utils::FormatStandard("{0}", args).value_or(std::string());
    std::string error;
    if (auto text = Utils::FormatStandard(row->format(), args, &error)) return *text;
    Core::Debugger::LogError("Prop: the format of attribute " + std::to_string(row->id()) +
                             " does not fit: " + error);
    return Utils::FormatStandard("{0}", args).value_or(std::string());
}

} // namespace

void Prop::Assign(Row row, double value, Matcher match) {
    if (isReadonly) {
        // A shared read-only attribute keeps its row and matcher as well as its value.
        pvalue(value);
        return;
    }
    config = std::move(row);
    pvalue(value);
    matcher = std::move(match);
}

// A given fill is overwritten in place and returned, which lets callers reuse an object; otherwise
// a new one is made.
Prop::Ptr Prop::CreateInstance(Row row, double value, Ptr fill, Matcher matcher) {
    if (!fill) fill = std::make_shared<Prop>();
    fill->Assign(std::move(row), value, std::move(matcher));
    return fill;
}

Prop::Ptr Prop::CreateInstance(int id, double value, Ptr fill, Matcher matcher) {
    return CreateInstance(PropConfig::GetInstance(id), value, std::move(fill), std::move(matcher));
}

Prop::Matcher Prop::HeroMatcher(int match) {
    // Match 0 means no restriction: the attribute gets no matcher, and Match then accepts any set.
    return match == 0 ? nullptr : std::make_shared<HeroPropMatcher>(match);
}

Prop::Ptr Prop::CreateInstance(int id, double value, int match, Ptr fill) {
    return CreateInstance(id, value, std::move(fill), HeroMatcher(match));
}

Prop::Ptr Prop::CreateInstance(std::uint64_t word, Ptr fill) {
    const int id = int(word & kIdMask);
    Row row = PropConfig::GetInstance(id);
    // The row decides the scale, so a word with an unknown id cannot be read and gives null.
    if (!row) {
        LogMissingRow(id);
        return nullptr;
    }
    float magnitude = float(double(word >> 8));
    if ((word & kSignBit) != 0) magnitude = -magnitude;
    // Word 32133 is 125 * 256 + 128 + 5: id 5, negative, magnitude 125. That reads as -12.5 for a
    // plain attribute and -0.125 for a percent one.
    const float value = magnitude / (row->isPercent() ? kPercentScale : kPlainScale);
    return CreateInstance(std::move(row), double(value), std::move(fill), nullptr);
}

Prop::Ptr Prop::CreateInstance(std::string_view cell, Ptr fill) {
    if (!fill) fill = std::make_shared<Prop>();
    fill->ParseField(cell);
    return fill;
}

Prop::Ptr Prop::CreateByValue(int id, float value) {
    Row row = PropConfig::GetInstance(id);
    if (!row) {
        LogMissingRow(id);
        return nullptr;
    }
    // The value arrives in the same scaled units as a packed word: 250 becomes 0.25 for a percent
    // attribute and 25 for a plain one.
    const float scaled = value / (row->isPercent() ? kPercentScale : kPlainScale);
    return CreateInstance(std::move(row), double(scaled), nullptr, nullptr);
}

Prop::Ptr Prop::GetDefault() {
    auto prop = std::make_shared<Prop>();
    prop->Null = true;
    return prop;
}

std::uint64_t Prop::PackProp(const Prop& prop) {
    const double scale = prop.IsPercent() ? 1000.0 : 10.0;
    double magnitude = RoundHalfEven(std::fabs(prop.pvalue()) * scale);
    // The test is negated so that NaN, which fails every comparison, also enters this branch.
    if (!(magnitude <= kMaxMagnitude)) {
        Core::Debugger::LogError("PackProp: the value of attribute " + std::to_string(prop.id()) +
                                 " does not fit a packed word; packed as the largest magnitude");
        magnitude = kMaxMagnitude;
    }
    std::uint64_t word = (std::uint64_t(prop.id()) & kIdMask) | (std::uint64_t(magnitude) << 8);
    if (prop.pvalue() < 0) word |= kSignBit;
    return word;
}

std::string Prop::GetValueStr(const Core::PB::PropConfig* row, double value) {
    const bool percent = row != nullptr && row->isPercent();
    return Formatted(row, std::int64_t(RoundHalfEven(percent ? value * 100.0 : value)));
}

// Lower priority comes first and the id settles ties, so the order does not depend on the input
// order.
int Prop::sort(const Prop& a, const Prop& b) {
    if (a.priority() != b.priority()) return a.priority() - b.priority();
    return a.id() - b.id();
}

void Prop::pvalue(double value) {
    if (isReadonly) {
        Core::Debugger::LogError("error:this is a read only property");
        return;
    }
    pvalue_ = value;
}

int Prop::id() const { return config ? config->id() : 0; }
int Prop::priority() const { return config ? config->priority() : 0; }
int Prop::typeId() const { return config ? config->typeId() : 0; }
std::string Prop::Name() const { return config ? config->name() : std::string(); }
bool Prop::IsPercent() const { return config && config->isPercent(); }

std::string Prop::ValueStr() const {
    if (IsPercent()) return Formatted(config.get(), std::int64_t(RoundHalfEven(pvalue_ * 100.0)));
    // A plain value is rounded up here, while GetValueStr rounds it to the nearest whole: 12.2
    // shows as 13 here and 12 there.
    return Formatted(config.get(), std::ceil(pvalue_));
}

std::string Prop::ValueStr2() const {
    // No rounding takes place, so a percent value of 0.125 is passed on as 12.5.
    return Formatted(config.get(), IsPercent() ? pvalue_ * 100.0 : pvalue_);
}

std::string Prop::toString() const {
    if (pvalue_ == 0) return {};
    return "id = " + std::to_string(id()) + " propName = " + Name() + " value = " + ValueStr2();
}

void Prop::Print() const {
    if (pvalue_ != 0) Core::Debugger::Log(toString());
}

bool Prop::Match(const PropSet& set) const { return Match(set.matcher.get()); }

bool Prop::Match(const PropMatcher* setMatcher) const {
    // A missing matcher on either side counts as a match, so only two present matchers can exclude
    // an attribute.
    if (!matcher || setMatcher == nullptr) return true;
    return matcher->Match(*setMatcher);
}

// The matcher, the read-only flag and the Null mark are not carried over. operator* relies on
// this: it can write the scaled value into a copy of a read-only attribute, but its result has no
// matcher.
Prop::Ptr Prop::Clone() const {
    auto copy = std::make_shared<Prop>();
    copy->config = config;
    copy->pvalue_ = pvalue_;
    return copy;
}

void Prop::ParseField(std::string_view cell) {
    const auto parts = SplitCell(cell);
    const int id = ReadCellInt(parts[0]);
    // The second and third parts are optional: a cell with only an id gets value 0 and no matcher.
    const float value = parts.size() > 1 ? ReadCellFloat(parts[1]) : 0.0f;
    const int match = parts.size() > 2 ? ReadCellInt(parts[2]) : 0;
    Assign(PropConfig::GetInstance(id), double(value), HeroMatcher(match));
}

Prop::Ptr operator*(const Prop& prop, double factor) {
    Prop::Ptr copy = prop.Clone();
    copy->pvalue(prop.pvalue() * factor);
    return copy;
}

std::string PlusValue(const std::string& valueText) { return std::string(PlusSign(valueText)) + valueText; }

std::string_view PlusSign(const std::string& valueText) {
    // Text that already starts with a sign is left alone: "12" becomes "+12" and "-3" stays as it
    // is.
    return valueText.starts_with('+') || valueText.starts_with('-') ? "" : "+";
}

} // namespace Vek::Module::Props
