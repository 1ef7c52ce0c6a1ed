/*
 * Runs one HTTP request as a state machine that advances only when polled. isDone calls Check,
 * which starts the first attempt and from then on lets ValidateWWW judge the current one; its
 * verdict moves step from the normal host to the fallback host and on to STEP_OK or STEP_FAIL.
 * curr holds the attempt in flight, and while it is empty ValidateWWW waits for next_request
 * before starting another. The HTTP client and the clock are shared by all requests.
 */
#include "data/WWWex.h"

#include "data/DataLog.h"
#include "engine/time/Time.h"

namespace Vek::Utils {
namespace {

struct Transport {
    std::shared_ptr<Engine::IHttpClient> http;
    std::function<double()> now;
};

Transport& Shared() {
    static Transport transport;
    return transport;
}

} // namespace

void WWWex::SetTransport(std::shared_ptr<Engine::IHttpClient> http, std::function<double()> now) {
    Shared() = Transport{std::move(http), std::move(now)};
}

double WWWex::Now() { return Shared().now ? Shared().now() : Engine::Time::GameTime(); }

std::shared_ptr<WWWex> WWWex::Build(std::string norm, std::string ha, std::string path, Validator validator,
                                    std::optional<Engine::HttpForm> form,
                                    std::shared_ptr<IWWWexReporter> reporter) {
    // The constructor is private, so make_shared cannot reach it. Nothing is sent here; the first
    // isDone starts the request.
    std::shared_ptr<WWWex> request(new WWWex());
    request->normroot = std::move(norm);
    request->haroot = std::move(ha);
    request->path = std::move(path);
    request->validator = std::move(validator);
    request->form = std::move(form);
    request->reporter = std::move(reporter);
    return request;
}

WWWex::~WWWex() { Dispose(); }

void WWWex::Dispose() {
    if (curr) curr->Dispose();
    curr.reset();
}

std::string WWWex::HttpsURL(const std::string& root, const std::string& requestPath) const {
    // HTTPS is the default; a host gets plain HTTP only when its own flag is set.
    bool plain = (httpnorm && root == normroot) || (httphaip && root == haroot);
    return (plain ? "http://" : "https://") + root + "/" + requestPath;
}

std::string WWWex::HttpURL(const std::string& root, const std::string& requestPath) {
    return "http://" + root + "/" + requestPath;
}

std::unique_ptr<Engine::IHttpRequest> WWWex::MakeWWW(const std::string& url,
                                                     const std::optional<Engine::HttpForm>& withForm) {
    auto& http = Shared().http;
    // The client made here is stored in the shared slot, so later requests reuse it.
    if (!http) http = Engine::CreateCurlHttpClient();
    if (withForm) return http->PostForm(url, *withForm);
    // The path always carries a query; a fresh number per attempt defeats caches on the way.
    std::uniform_int_distribution<std::int32_t> draw(0, INT32_MAX);
    return http->Get(url + "&dummy=" + std::to_string(draw(rand)));
}

void WWWex::Report(int result, const std::string& error) const {
    if (reporter) reporter->Report(result, float(Now() - attemptStart), error);
}

void WWWex::StartAttempt(const std::string& root, float timeout) {
    std::string url = HttpsURL(root, path);
    Core::DataLog::Info(url);
    attemptStart = Now();
    curr = MakeWWW(url, form);
    next_timeout = attemptStart + timeout;
}

int WWWex::ValidateWWW(const std::string& root, float timeout) {
    if (!curr) {
        if (Now() < next_request) return VALID_STANDBY;
        StartAttempt(root, timeout);
        return VALID_STANDBY;
    }
    bool finished = curr->IsDone();
    // A good response is looked at before the deadline, so one that arrives between two polls is
    // accepted even if next_timeout has passed meanwhile. An attempt that failed by then counts as
    // a timeout, not an error.
    if (finished && curr->Error().empty()) {
        text = curr->Text();
        Dispose();
        if (ValidateContent(text)) {
            Report(0, {});
            return VALID_OK;
        }
        err = "content format mismatch!";
        Report(1, err);
        return VALID_ERROR;
    }
    if (Now() > next_timeout) {
        Dispose();
        err = "request timeout !!!";
        Report(1, err);
        return VALID_TIMEOUT;
    }
    if (finished) {
        // The error is copied out first, since Dispose destroys the request that holds it.
        err = curr->Error();
        Dispose();
        Report(1, err);
        return VALID_ERROR;
    }
    return VALID_STANDBY;
}

void WWWex::Check() {
    if (step == STEP_NONE) {
        retried = 0;
        StartAttempt(normroot, ntimeout);
        step = STEP_NORM;
        return;
    }
    if (step != STEP_NORM && step != STEP_HIAP) return;
    bool normal = step == STEP_NORM;
    int result = ValidateWWW(normal ? normroot : haroot, normal ? ntimeout : htimeout);
    int giveUp = normal ? STEP_HIAP : STEP_FAIL;
    switch (result) {
        case VALID_OK:
            err.clear();
            done = true;
            step = STEP_OK;
            break;
        case VALID_ERROR:
            // The fallback host gets as many attempts as the normal one.
            if (++retried >= nretry) {
                // Reached on the seventh error with nretry at 7; the count starts anew for the
                // fallback host.
                retried = 0;
                step = giveUp;
            }
            next_request = Now() + 1.0;
            break;
        case VALID_TIMEOUT:
            // A timeout gives the host up at once, whatever retries remain: an attempt started at
            // 10.0 with ntimeout 3 ends at the first poll after 13.0.
            retried = 0;
            step = giveUp;
            next_request = Now() + 1.0;
            break;
        default:
            break;
    }
}

bool WWWex::isDone() {
    Check();
    return step == STEP_OK || step == STEP_FAIL;
}

} // namespace Vek::Utils
