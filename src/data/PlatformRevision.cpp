/*
 * Keeps the client, server and asset revisions in memory and the applied ones in the preferences.
 * An empty string means "not read yet": the client and asset getters then load the stored value,
 * with the build's revision as fallback. The server revision has to be set before the Apply
 * methods, which copy it. In RevisionLess mode the client revision loads from the build's, and the
 * Apply and Unset methods do nothing.
 */
#include "data/PlatformRevision.h"

#include "data/Preferences.h"

#include <regex>

namespace Vek::Core {

PlatformRevision::PlatformRevision(IPreferences& prefs, std::string base, RevisionMode mode)
    : revisionMode(mode), baseRevision(std::move(base)), prefs_(prefs) {}

std::string PlatformRevision::MainRevisionOf(const std::string& revision) {
    // The anchor ties the match to the start: "1.12.3" gives "1.12", while "v1.2" gives an empty
    // text.
    static const std::regex pattern(R"(^\d+\.\d+)");
    std::smatch match;
    return std::regex_search(revision, match, pattern) ? match.str() : std::string();
}

const std::string& PlatformRevision::ClientFullRevision() {
    if (clt_revision.empty())
        clt_revision = revisionMode == RevisionMode::RevisionLess
                           ? baseRevision
                           : prefs_.GetString(REVISION_CODE, baseRevision);
    return clt_revision;
}

const std::string& PlatformRevision::ClientMainRevision() {
    // A revision without a leading "major.minor" leaves this empty, so it is worked out again on
    // each call.
    if (clt_main.empty()) clt_main = MainRevisionOf(ClientFullRevision());
    return clt_main;
}

const std::string& PlatformRevision::ServerMainRevision() {
    if (svr_main.empty() && !svr_revision.empty()) svr_main = MainRevisionOf(svr_revision);
    return svr_main;
}

const std::string& PlatformRevision::AssetRevision() {
    if (ast_revision.empty()) ast_revision = prefs_.GetString(ASSET_CODE, baseRevision);
    return ast_revision;
}

void PlatformRevision::Reset(bool incpref) {
    svr_revision.clear();
    clt_revision.clear();
    ast_revision.clear();
    clt_main.clear();
    svr_main.clear();
    // With the keys deleted, later reads fall back to baseRevision; without this step they load
    // the stored values again. The cached revision survives both.
    if (incpref) {
        prefs_.DeleteKey(REVISION_CODE);
        prefs_.DeleteKey(ASSET_CODE);
    }
}

void PlatformRevision::ApplyClientRevision() {
    if (revisionMode == RevisionMode::RevisionLess) return;
    // An empty server revision is not stored, but it still empties the copy in memory, so the next
    // read goes back to the preferences.
    if (!svr_revision.empty()) prefs_.SetString(REVISION_CODE, svr_revision);
    clt_revision = svr_revision;
    cache_revision = svr_revision;
    // Clearing this makes ClientMainRevision derive its value from the new revision.
    clt_main.clear();
}

void PlatformRevision::ApplyAssetRevision() {
    if (revisionMode == RevisionMode::RevisionLess) return;
    if (!svr_revision.empty()) prefs_.SetString(ASSET_CODE, svr_revision);
    ast_revision = svr_revision;
}

void PlatformRevision::UnsetAssetRevision() {
    if (revisionMode == RevisionMode::RevisionLess) return;
    prefs_.DeleteKey(ASSET_CODE);
    ast_revision = baseRevision;
}

void PlatformRevision::CacheRevision() {
    // In Normal mode the default is empty, not baseRevision, so a client with no stored revision
    // gets an empty cached one.
    cache_revision = revisionMode == RevisionMode::RevisionLess ? ClientFullRevision()
                                                                : prefs_.GetString(REVISION_CODE, "");
}

} // namespace Vek::Core
