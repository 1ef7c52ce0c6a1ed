#pragma once
// The contracts of registered tables, and what every keyed table shares: its load
// stamp, its fill state and the stale-table report.

#include "data/config/ConfigPathAttribute.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vek::Core {

namespace PB {
class ConfigInfo;
}

// Every entry of the configuration registry.
class ISustain {
public:
    virtual ~ISustain() = default;
    virtual bool Done() const = 0;
};

// Marks the keyed tables.
class IConfigSet {
public:
    virtual ~IConfigSet() = default;
};

// A table with its own loader: the manager hands it its blob and stamps it.
class IConfig : public ISustain {
public:
    virtual void ParseBinary(const PB::ConfigInfo& info) = 0;
    virtual std::string RawFile() const { return std::string(assetName()) + ".csv"; }
    virtual std::string BinaryFile() const { return std::string(assetName()) + ".bytes"; }
    virtual std::string_view assetName() const = 0;
    virtual std::int32_t ConfVer() const = 0;
    virtual void ConfVer(std::int32_t version) = 0;
};

// The outcome of filling a keyed table from its blob.
enum class ParseResult {
    Filled,       // rows read, callbacks run
    NotFilled,    // no blob, a blob without content, or a table already filled
    DuplicateKey, // two rows share a key: the table is left empty
    Undecodable,  // the bytes are no row list of the table's class: the table is left empty
};

class ConfigTableBase : public ISustain, public IConfigSet {
public:
    ConfigTableBase(std::string_view fullName, ConfigPathAttribute path)
        : fullName_(fullName), pathattr_(path) {}

    bool Done() const override { return status_ == kFilled; }
    // Set when the blob could not be read; the failure was logged once and the
    // table answers empty.
    bool Failed() const { return failed_; }
    std::string_view assetName() const { return pathattr_.assetName; }
    std::string_view FullName() const { return fullName_; }
    const ConfigPathAttribute& pathattr() const { return pathattr_; }

    // The configuration manager's load counter when this table was filled; 0 until then.
    std::int32_t confVer = 0;

    // The process-wide load counter: raised once per completed bundle load.
    static std::int32_t CurrentLoad() { return currentLoad_; }

    virtual ParseResult ParseBinary(const PB::ConfigInfo* info) = 0;
    void MarkFailed() { failed_ = true; }

protected:
    static constexpr int kEmpty = 0;
    static constexpr int kFilled = 2;

    // The one integer comparison of every row lookup; the report is out of line.
    void CheckStale() const {
        if (confVer != currentLoad_) [[unlikely]]
            ReportStale();
    }
    void ReportStale() const;

    int status_ = kEmpty;
    bool failed_ = false;

private:
    friend class ConfigManager;
    static inline std::int32_t currentLoad_ = 0;

    std::string_view fullName_;
    ConfigPathAttribute pathattr_;
};

} // namespace Vek::Core
