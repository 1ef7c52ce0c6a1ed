#pragma once
// Where the interpreter gets script files from: one replaceable reader for the whole
// program. The base reader looks the name up along its search paths on disk (patterns
// in which "?" stands for the name); a game installs its own reader (packed scripts)
// and falls back to the base one.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {

class LuaFileReader {
public:
    virtual ~LuaFileReader() = default;

    // The file's bytes, or nothing when no source has it.
    virtual std::optional<std::string> ReadFile(const std::string& name);
    // The text added to the interpreter's not-found error for the name.
    virtual std::string FindFileError(const std::string& name);

    void AddSearchPath(std::string pattern) { searchPaths_.push_back(std::move(pattern)); }
    const std::vector<std::string>& SearchPaths() const { return searchPaths_; }

    // The installed reader (a base reader until one is installed).
    static LuaFileReader& Current();
    static void Install(std::shared_ptr<LuaFileReader> reader);

protected:
    // The base lookup along the search paths, for readers that fall back to it.
    std::optional<std::string> ReadFromSearchPaths(const std::string& name) const;

private:
    std::vector<std::string> searchPaths_;
};

} // namespace Vek::Engine
