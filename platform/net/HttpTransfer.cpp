/*
 * Performs one HTTP or HTTPS request on the calling thread and reports its outcome as plain fields
 * of a TransferResult. performTransfer builds the libcurl handles, configure points the callbacks
 * at the result's own buffers, and run drives the transfer until it completes, fails or is
 * cancelled. The handles belong to a single call, so calls on several threads share only the
 * TransferCanceller. That object lists the handles now in use, and its mutex keeps joining,
 * leaving and waking them apart.
 */
#include "platform/net/HttpTransfer.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

namespace engine::network {
namespace {

size_t appendBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::vector<char>*>(user);
    body->insert(body->end(), data, data + size * count);
    return size * count;
}

// Keeps only the final answer's header block: each status line (a redirect, a "100 Continue") starts afresh.
size_t appendHeader(char* data, size_t size, size_t count, void* user) {
    auto* header = static_cast<std::vector<char>*>(user);
    if (std::string_view(data, size * count).starts_with("HTTP/")) header->clear();
    header->insert(header->end(), data, data + size * count);
    return size * count;
}

bool startsWithHttps(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    return url.size() >= scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

constexpr long kMaxRedirects = 3;

// Every option that touches safety is set here and nowhere else: peers are always verified.
void configure(CURL* easy, const TransferJob& job, curl_slist* headers, char* errorBuffer, TransferResult& result) {
    curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A request that starts encrypted never continues in the clear.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, startsWithHttps(job.url) ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!job.caFile.empty()) {
        // Trust exactly this bundle, not the system's directory of certificates as well.
        curl_easy_setopt(easy, CURLOPT_CAINFO, job.caFile.c_str());
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    // Direct connections only: proxy variables of the environment do not redirect the game's traffic.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // To libcurl 0, the default in TransferJob, means its own default limit for connecting and no
    // limit at all for the whole transfer.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, job.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, job.totalTimeoutMs);
    if (job.post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl reads the body in place, so job.body must stay unchanged until the transfer
        // ends. The explicit size lets it contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, job.body.empty() ? "" : job.body.data());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &result.body);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, appendHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &result.header);
}

// Drives one transfer on a multi handle, so that cancel() can interrupt the wait at once.
// Returns false when cancelled; otherwise `code` holds the transfer's outcome.
bool run(CURLM* multi, TransferCanceller& canceller, CURLcode& code, std::string& multiError) {
    if (!canceller.enter(multi)) return false;
    bool finished = true;
    for (;;) {
        int running = 0;
        CURLMcode mc = curl_multi_perform(multi, &running);
        // Waits at most a second for socket activity or a wakeup. A wakeup sent before the wait
        // begins makes it return at once, so a cancel() between the two calls is not lost.
        if (mc == CURLM_OK && running) mc = curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        if (mc != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            multiError = curl_multi_strerror(mc);
            break;
        }
        // Checked before the running count, so a transfer that completes in the same round as a
        // cancel still counts as cancelled.
        if (canceller.isCancelled()) {
            finished = false;
            break;
        }
        if (!running) {
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg == CURLMSG_DONE) code = msg->data.result;
            }
            break;
        }
    }
    // Must happen before the caller destroys the handle, or cancel() could wake one that is gone.
    // Each way out of the loop passes here.
    canceller.leave(multi);
    return finished;
}

}  // namespace

void TransferCanceller::cancel() {
    // The flag goes up before the lock is taken: a transfer that entered earlier is in the list
    // and gets woken, one that enters later sees the flag and is turned away. Nothing lowers it
    // again, so a cancelled canceller refuses further transfers.
    cancelled_.store(true);
    std::lock_guard<std::mutex> lock(mutex_);
    for (CURLM* multi : waiting_) curl_multi_wakeup(multi);
}

bool TransferCanceller::enter(CURLM* multi) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (cancelled_.load()) return false;
    waiting_.push_back(multi);
    return true;
}

void TransferCanceller::leave(CURLM* multi) {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), multi), waiting_.end());
}

void initTransfers() { curl_global_init(CURL_GLOBAL_DEFAULT); }

TransferResult performTransfer(const TransferJob& job, TransferCanceller& canceller) {
    TransferResult result;
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    std::unique_ptr<curl_slist, ListDeleter> headers;
    bool built = easy && multi;
    for (const std::string& line : job.headers) {
        if (!built) break;
        // A failed append returns null and leaves the old list intact, still owned by `headers`.
        // After a success the old pointer has to be released before reset(), which would otherwise
        // free the list it is about to hold.
        curl_slist* head = curl_slist_append(headers.get(), line.c_str());
        built = head != nullptr;
        if (built) {
            (void)headers.release();  // `head` extends the same list
            headers.reset(head);
        }
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Stands when a handle or the header list could not be built, so that no transfer was started.
    CURLcode code = CURLE_OUT_OF_MEMORY;
    std::string multiError;
    if (built) {
        configure(easy.get(), job, headers.get(), errorBuffer, result);
        code = CURLE_OK;
        curl_multi_add_handle(multi.get(), easy.get());
        result.cancelled = !run(multi.get(), canceller, code, multiError);
        long status = 0;
        // libcurl reports 0 when no status line came, and the result then keeps its -1.
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status > 0) result.status = static_cast<int>(status);
        curl_multi_remove_handle(multi.get(), easy.get());
    }
    result.curlCode = code;
    // The multi handle's message wins over the detailed buffer, and that over the generic text. A
    // transfer cut off after a 200 status line ends here too, with status 200 kept beside the
    // error.
    if (code != CURLE_OK) {
        result.error = !multiError.empty()  ? multiError
                       : errorBuffer[0] != 0 ? std::string(errorBuffer)
                                             : std::string(curl_easy_strerror(code));
    } else if (result.status < 200 || result.status > 299) {
        result.error = "HTTP status " + std::to_string(result.status);
    } else {
        result.succeeded = true;
    }
    return result;
}

}  // namespace engine::network
