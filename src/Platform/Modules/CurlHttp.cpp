#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "Engine/Ports/Http.h"

using namespace Engine;

namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 5;
// With one poll a frame, the size of a read bounds the speed of a download.
constexpr long ReadBytes = 256 * 1024;
// curl takes a limit of 0 for no limit at all.
constexpr float ShortestLimitSeconds = 0.001f;
constexpr float LongestLimitSeconds = 3600;

template <class Value>
void Set(CURL* handle, CURLoption option, Value value) {
    const CURLcode code = curl_easy_setopt(handle, option, value);
    if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
}

class CurlTransfer final : public HttpTransfer {
public:
    CurlTransfer(CURLM* multi, const std::string& url, const HttpLimits& limits)
        : multi(multi), maxBytes(limits.bytes) {
        if (url.find('\0') != std::string::npos) throw std::runtime_error(curl_easy_strerror(CURLE_URL_MALFORMAT));
        const float seconds = std::min(LongestLimitSeconds, std::max(ShortestLimitSeconds, limits.seconds));
        CURL* handle = easy.get();
        Set(handle, CURLOPT_URL, url.c_str());
        Set(handle, CURLOPT_PROTOCOLS_STR, Protocols);
        Set(handle, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        Set(handle, CURLOPT_FOLLOWLOCATION, 1L);
        Set(handle, CURLOPT_MAXREDIRS, MaxRedirects);
        Set(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        Set(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        Set(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(seconds * 1000));
        // Otherwise cancelling would wait for a name lookup to end.
        Set(handle, CURLOPT_QUICK_EXIT, 1L);
        Set(handle, CURLOPT_BUFFERSIZE, ReadBytes);
        Set(handle, CURLOPT_ERRORBUFFER, errorText.data());
        Set(handle, CURLOPT_WRITEFUNCTION, &Receive);
        Set(handle, CURLOPT_WRITEDATA, this);
        Set(handle, CURLOPT_PRIVATE, this);
        const CURLMcode code = curl_multi_add_handle(multi, handle);
        if (code != CURLM_OK) throw std::runtime_error(curl_multi_strerror(code));
    }

    ~CurlTransfer() override { curl_multi_remove_handle(multi, easy.get()); }

    void End(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        answer = HttpAnswer{.status = static_cast<int>(status)};
        if (result == CURLE_OK) {
            answer->body = std::move(body);
        } else if (tooLarge) {
            answer->error = "the answer is larger than " + std::to_string(maxBytes) + " bytes";
        } else {
            answer->error = errorText.front() ? errorText.data() : curl_easy_strerror(result);
        }
    }

private:
    // Counts what arrives, because a server need not announce the length, nor keep to it.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) noexcept {
        auto& self = *static_cast<CurlTransfer*>(transfer);
        self.tooLarge = count > self.maxBytes - self.body.size();
        if (self.tooLarge) return CURL_WRITEFUNC_ERROR;
        self.body.append(bytes, count);
        return count;
    }

    CURLM* multi;
    std::size_t maxBytes;
    std::string body;
    bool tooLarge = false;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

// HTTP on libcurl's multi interface.
class CurlHttp final : public Http {
public:
    std::unique_ptr<HttpTransfer> Get(const std::string& url, const HttpLimits& limits) override {
        return std::make_unique<CurlTransfer>(multi.get(), url, limits);
    }

    void Poll() override {
        int remaining = 0;
        curl_multi_perform(multi.get(), &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining)) {
            if (message->msg != CURLMSG_DONE) continue;
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<CurlTransfer*>(transfer)->End(message->data.result);
        }
    }

private:
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
};

}  // namespace

extern "C" void MakePort(std::unique_ptr<Http>& port) {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw std::runtime_error(curl_easy_strerror(started));
    port = std::make_unique<CurlHttp>();
}
