#pragma once
// A self-contained record of the client's revisions: the build's, the server's, the one
// whose update list was applied ("game_revision") and the one whose download completed
// ("asset_revision").

#include <string>

namespace Vek::Core {

class IPreferences;

enum class RevisionMode { Normal = 0, RevisionLess = 1 };

class PlatformRevision {
public:
    static constexpr const char* REVISION_CODE = "game_revision";
    static constexpr const char* ASSET_CODE = "asset_revision";

    PlatformRevision(IPreferences& prefs, std::string baseRevision, RevisionMode mode = RevisionMode::Normal);

    RevisionMode revisionMode;
    std::string baseRevision;

    const std::string& ClientFullRevision();
    const std::string& ServerFullRivision() const { return svr_revision; }
    const std::string& ClientMainRevision();
    // Empty while the server revision is unset.
    const std::string& ServerMainRevision();
    const std::string& AssetRevision();
    void Reset(bool incpref);
    void SetServerRevision(std::string rev) { svr_revision = std::move(rev); }
    void SetClientRevision(std::string rev) { clt_revision = std::move(rev); }
    void ApplyClientRevision();
    void ApplyAssetRevision();
    void UnsetAssetRevision();
    void CacheRevision();
    const std::string& CachedRevision() const { return cache_revision; }

    // The leading "major.minor" of a revision text; empty when it does not start so.
    static std::string MainRevisionOf(const std::string& revision);

private:
    IPreferences& prefs_;
    std::string cache_revision, svr_revision, clt_revision, ast_revision, clt_main, svr_main;
};

} // namespace Vek::Core
