#pragma once
// One attribute: a value (a double; percent attributes hold fractions, 0.05 is five
// percent) with its table row and an optional range matcher. Attributes are shared by
// reference between lists, trees and tables; the interned ones of the configuration
// tables are read-only and refuse (and log) every write.
//
//   auto atk = Prop::CreateInstance(PropId::AtkAdd, 12.5);
//   std::uint64_t word = Prop::PackProp(*atk);          // 125 << 8 | 6
//   auto back = Prop::CreateInstance(word, nullptr);    // 12.5 again
//
// The packed, text and compact forms read values as single-precision numbers and
// widen them; packing rounds half to even. Battles compare results bit for bit, so
// these conversions are contract.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Vek::Core::PB {
class PropConfig;
}

namespace Vek::Module::Props {

class PropMatcher;
class PropSet;

class Prop {
public:
    using Row = std::shared_ptr<const Core::PB::PropConfig>;
    using Matcher = std::shared_ptr<const PropMatcher>;
    using Ptr = std::shared_ptr<Prop>;

    Prop() = default;
    Prop(const Prop&) = delete;
    Prop& operator=(const Prop&) = delete;
    virtual ~Prop() = default;

    // Fills `fill` (or a new attribute) with the row, the value and the matcher. A
    // read-only `fill` is left as it is (the refusal is logged).
    static Ptr CreateInstance(Row row, double value, Ptr fill = nullptr, Matcher matcher = nullptr);
    // The same with the row of `id` (a missing row leaves the attribute without one).
    static Ptr CreateInstance(int id, double value, Ptr fill = nullptr, Matcher matcher = nullptr);
    // `match` 0: no matcher; otherwise a hero matcher of that range.
    static Ptr CreateInstance(int id, double value, int match, Ptr fill);
    // The packed 64-bit form; nothing (logged) when the id has no row.
    static Ptr CreateInstance(std::uint64_t word, Ptr fill);
    // The text form of a cell: "id,value[,range]"; missing or unreadable parts read 0.
    static Ptr CreateInstance(std::string_view cell, Ptr fill);
    // The compact value of a table column: v / 1000 for percent rows, v / 10 for the
    // others, divided in single precision; nothing (logged) when the id has no row.
    static Ptr CreateByValue(int id, float value);
    // The empty placeholder.
    static Ptr GetDefault();

    // id | magnitude << 8 with bit 7 for a negative value; the magnitude is
    // |value| x 1000 (percent rows) or x 10, rounded half to even.
    static std::uint64_t PackProp(const Prop& prop);

    // The display text of a value through the row's format, rounded half to even
    // (times 100 for percent rows).
    static std::string GetValueStr(const Core::PB::PropConfig* row, double value);
    // Orders attributes for display: priority ascending, then id ascending.
    static int sort(const Prop& a, const Prop& b);

    double pvalue() const { return pvalue_; }
    // Refused and logged for a read-only attribute.
    void pvalue(double value);

    int id() const;
    int priority() const;
    int typeId() const;
    std::string Name() const;
    bool IsPercent() const;

    // Percent rows: value x 100 rounded half to even; others: value rounded up.
    std::string ValueStr() const;
    // Value x 100 for percent rows, else the value, unrounded.
    std::string ValueStr2() const;
    // Empty for a value of exactly 0.
    std::string toString() const;
    std::string ToString() const { return toString(); }
    void Print() const;

    // True when this attribute or the set has no matcher, else what the matchers say.
    bool Match(const PropSet& set) const;
    bool Match(const PropMatcher* setMatcher) const;

    // Same row and value; neither the matcher nor the read-only mark.
    Ptr Clone() const;

    // Fills this attribute from a cell in the text form.
    virtual void ParseField(std::string_view cell);

    Row config;
    bool isReadonly = false;
    Matcher matcher;
    bool Null = false;

private:
    void Assign(Row row, double value, Matcher match);
    static Matcher HeroMatcher(int match);

    double pvalue_ = 0;
};

// A clone whose value is the attribute's value times `factor`.
Prop::Ptr operator*(const Prop& prop, double factor);

// A value's text after its plus sign: "+" before a text that carries no sign of its own
// (a prop's value text already carries its sign where its format has one).
std::string PlusValue(const std::string& valueText);

// The sign PlusValue puts before a value text: "+", or nothing for a text with a sign of its own.
std::string_view PlusSign(const std::string& valueText);

} // namespace Vek::Module::Props
