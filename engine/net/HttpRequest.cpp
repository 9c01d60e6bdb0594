/*
 * Runs one https GET on its own curl multi handle, so that the main loop can advance it in small
 * steps. `Send` sets up the handles once; each `Poll` then lets curl move data, while `WriteBody`
 * and `ReadHeader` fill the shared `Transfer`. When curl reports the end, `Complete` sorts the
 * outcome into a result and an error text. Once the result is no longer `InProgress`, `Poll`
 * leaves curl alone.
 */
#include "engine/net/HttpRequest.h"

#include "engine/core/Format.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

namespace {
// The static runs curl's global setup once per process, on first use, and remembers the outcome,
// so a failed setup is not tried again.
bool CurlReady()
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}
} // namespace

// Kept on the heap at a fixed address, because curl holds pointers to it and to its error buffer
// while the transfer runs.
struct HttpRequest::Transfer
{
    std::string url;
    HttpOptions options;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    bool sent = false;
    bool bodyTooLarge = false;
    HttpResult result = HttpResult::InProgress;
    long responseCode = 0;
    std::string statusLine;
    std::string body;
    std::string error;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer()
    {
        // The easy handle leaves the multi handle before either is cleaned up, as curl requires.
        if (multi && easy)
            curl_multi_remove_handle(multi, easy);
        if (easy)
            curl_easy_cleanup(easy);
        if (multi)
            curl_multi_cleanup(multi);
    }

    void Finish(HttpResult kind, std::string text)
    {
        result = kind;
        error = std::move(text);
    }

    CURLcode Configure();
    void Complete(CURLcode code);
    static size_t WriteBody(char* data, size_t size, size_t count, void* user);
    static size_t ReadHeader(char* data, size_t size, size_t count, void* user);
};

size_t HttpRequest::Transfer::WriteBody(char* data, size_t size, size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // The body never grows past the limit, so the subtraction cannot wrap. With a limit of 100 and
    // 90 bytes held, a chunk of 10 fits and one of 11 is refused.
    if (bytes > transfer.options.maxResponseBytes - transfer.body.size()) {
        transfer.bodyTooLarge = true;
        // Returning fewer bytes than were offered makes curl abort with a write error; the flag
        // tells `Complete` the cause.
        return 0;
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// Keeps the status line of the last response, which names the error status in its own words.
size_t HttpRequest::Transfer::ReadHeader(char* data, size_t size, size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    // A redirected request brings one status line per response, each replacing the one before.
    if (line.starts_with("HTTP/")) {
        const auto end = line.find_last_not_of("\r\n");
        transfer.statusLine = std::string(line.substr(0, end == std::string_view::npos ? 0 : end + 1));
    }
    return size * count;
}

CURLcode HttpRequest::Transfer::Configure()
{
    // The options are all set in order, then the loop returns the first failure, so a request
    // never runs with one of its limits left unapplied.
    const CURLcode codes[] = {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str()),
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L),
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https"),
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https"),
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L),
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(options.maxRedirects, 0))),
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L),
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L),
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxResponseBytes)),
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L),
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer),
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody),
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this),
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, ReadHeader),
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this),
    };
    for (const CURLcode code : codes)
        if (code != CURLE_OK)
            return code;
    if (options.trustedCertificates.empty())
        return CURLE_OK;
    // CURL_BLOB_COPY makes curl take its own copy, so the local `blob` may go out of scope.
    curl_blob blob{options.trustedCertificates.data(), options.trustedCertificates.size(), CURL_BLOB_COPY};
    if (const CURLcode code = curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob); code != CURLE_OK)
        return code;
    // A default certificate directory would otherwise still count beside the given certificates.
    return curl_easy_setopt(easy, CURLOPT_CAPATH, static_cast<char*>(nullptr));
}

void HttpRequest::Transfer::Complete(CURLcode code)
{
    // Read before the outcome is chosen, so a failed transfer also carries the code of a response
    // that had arrived.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode);
    // Has to come before the write error test, since a refusal by `WriteBody` comes back as that
    // very code. curl reports CURLE_FILESIZE_EXCEEDED by itself when the announced length is over
    // the limit.
    if (bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        Finish(HttpResult::DataProcessingError,
               Format("Response is larger than {0} bytes", static_cast<long long>(options.maxResponseBytes)));
        return;
    }
    if (code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING) {
        Finish(HttpResult::DataProcessingError, curl_easy_strerror(code));
        return;
    }
    if (code != CURLE_OK) {
        // The buffer holds curl's detailed message for this transfer; the generic text stands in
        // when it is empty.
        Finish(HttpResult::ConnectionError, errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code));
        return;
    }
    // To curl a 404 is a completed transfer, so error statuses are sorted out here. Their body
    // stays readable through `text`.
    if (responseCode >= 400) {
        Finish(HttpResult::ProtocolError, statusLine.empty() ? Format("HTTP {0}", responseCode) : statusLine);
        return;
    }
    Finish(HttpResult::Success, "");
}

HttpRequest::HttpRequest(std::string url, HttpOptions options) : _transfer(std::make_unique<Transfer>())
{
    _transfer->url = std::move(url);
    _transfer->options = std::move(options);
}

// Defined here because destroying the unique_ptr needs the complete `Transfer`.
HttpRequest::~HttpRequest() = default;

void HttpRequest::Send()
{
    Transfer& transfer = *_transfer;
    if (transfer.sent)
        return;
    // Set before anything can fail, so a request gets one attempt and further calls do nothing.
    transfer.sent = true;
    if (!CurlReady()) {
        transfer.Finish(HttpResult::ConnectionError, "HTTP transport could not be initialised");
        return;
    }
    transfer.easy = curl_easy_init();
    transfer.multi = curl_multi_init();
    if (!transfer.easy || !transfer.multi) {
        transfer.Finish(HttpResult::ConnectionError, "HTTP request could not be created");
        return;
    }
    if (const CURLcode code = transfer.Configure(); code != CURLE_OK) {
        transfer.Finish(HttpResult::ConnectionError, curl_easy_strerror(code));
        return;
    }
    if (const CURLMcode code = curl_multi_add_handle(transfer.multi, transfer.easy); code != CURLM_OK) {
        // Cleaned up and nulled in one step, so the destructor does not touch the handle again.
        curl_easy_cleanup(std::exchange(transfer.easy, nullptr));
        transfer.Finish(HttpResult::ConnectionError, curl_multi_strerror(code));
    }
}

bool HttpRequest::Poll()
{
    Transfer& transfer = *_transfer;
    // Gives false before `Send`. A `Send` that failed has already set a result, so curl is not
    // called here with null handles.
    if (!transfer.sent || transfer.result != HttpResult::InProgress)
        return isDone();
    int running = 0;
    if (const CURLMcode code = curl_multi_perform(transfer.multi, &running); code != CURLM_OK) {
        transfer.Finish(HttpResult::ConnectionError, curl_multi_strerror(code));
        return true;
    }
    int queued = 0;
    // The outcome comes through curl's message queue, so it is drained after each step.
    while (const CURLMsg* message = curl_multi_info_read(transfer.multi, &queued))
        if (message->msg == CURLMSG_DONE && message->easy_handle == transfer.easy)
            transfer.Complete(message->data.result);
    return isDone();
}

bool HttpRequest::isDone() const
{
    return _transfer->result != HttpResult::InProgress;
}

HttpResult HttpRequest::result() const
{
    return _transfer->result;
}

const std::string& HttpRequest::url() const
{
    return _transfer->url;
}

long HttpRequest::responseCode() const
{
    return _transfer->responseCode;
}

const std::string& HttpRequest::text() const
{
    // May be incomplete while the transfer runs, and keeps what had arrived if it fails.
    return _transfer->body;
}

const std::string& HttpRequest::error() const
{
    return _transfer->error;
}
