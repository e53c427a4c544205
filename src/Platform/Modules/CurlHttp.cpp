#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <limits>
#include <list>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Engine/Ports/Http.h"

using namespace Engine;

namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 5;
constexpr long ReadBytes = 256 * 1024;
// curl takes a limit of 0 for no limit at all.
constexpr float ShortestLimitSeconds = 0.001f;
constexpr float LongestLimitSeconds = 3600;
// The worker is woken for every new or cancelled transfer; this only bounds a sleep that nothing interrupts.
constexpr int LongestSleepMs = 1000;

template <class Value>
void Set(CURL* handle, CURLoption option, Value value) {
    const CURLcode code = curl_easy_setopt(handle, option, value);
    if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
}

// One transfer as the worker carries it out. The main thread reads `answer` once `done` is set, and only then.
struct Job {
    Job(std::string url, const HttpLimits& limits) : url(std::move(url)), limits(limits) {}

    void Start(CURLM* multi, const std::string& certificates) {
        if (url.find('\0') != std::string::npos) throw std::runtime_error(curl_easy_strerror(CURLE_URL_MALFORMAT));
        const float seconds = std::min(LongestLimitSeconds, std::max(ShortestLimitSeconds, limits.seconds));
        easy.reset(curl_easy_init());
        CURL* handle = easy.get();
        if (!handle) throw std::runtime_error(curl_easy_strerror(CURLE_OUT_OF_MEMORY));
        Set(handle, CURLOPT_URL, url.c_str());
        Set(handle, CURLOPT_PROTOCOLS_STR, Protocols);
        Set(handle, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        Set(handle, CURLOPT_FOLLOWLOCATION, 1L);
        Set(handle, CURLOPT_MAXREDIRS, MaxRedirects);
        Set(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        Set(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!certificates.empty()) Set(handle, CURLOPT_CAINFO, certificates.c_str());
        Set(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(seconds * 1000));
        // An announced length beyond the limit is refused before the body comes.
        Set(handle, CURLOPT_MAXFILESIZE_LARGE,
            static_cast<curl_off_t>(std::min<std::size_t>(limits.bytes, std::numeric_limits<curl_off_t>::max())));
        // Otherwise cancelling would wait for a name lookup to end.
        Set(handle, CURLOPT_QUICK_EXIT, 1L);
        // Otherwise it would change how the whole process takes SIGPIPE while it works, under the other threads' feet.
        Set(handle, CURLOPT_NOSIGNAL, 1L);
        Set(handle, CURLOPT_BUFFERSIZE, ReadBytes);
        Set(handle, CURLOPT_ERRORBUFFER, errorText.data());
        Set(handle, CURLOPT_WRITEFUNCTION, &Receive);
        Set(handle, CURLOPT_WRITEDATA, this);
        Set(handle, CURLOPT_PRIVATE, this);
        const CURLMcode code = curl_multi_add_handle(multi, handle);
        if (code != CURLM_OK) throw std::runtime_error(curl_multi_strerror(code));
        isAdded = true;
    }

    void Stop(CURLM* multi) {
        if (isAdded) curl_multi_remove_handle(multi, easy.get());
        isAdded = false;
        easy.reset();
    }

    void End(CURLcode result) {
        long status = 0;
        if (easy) curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        answer = HttpAnswer{.status = static_cast<int>(status)};
        if (result == CURLE_OK) {
            answer.body = std::move(body);
        } else if (tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            answer.error = "the answer is larger than " + std::to_string(limits.bytes) + " bytes";
        } else {
            answer.error = errorText.front() ? errorText.data() : curl_easy_strerror(result);
        }
        body = {};
    }

    void Fail(const std::string& error) {
        answer = HttpAnswer{.error = error};
        body = {};
    }

    // Counts what arrives, because a server need not announce the length, nor keep to it.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* job) noexcept {
        auto& self = *static_cast<Job*>(job);
        self.tooLarge = count > self.limits.bytes - self.body.size();
        if (self.tooLarge) return CURL_WRITEFUNC_ERROR;
        self.body.append(bytes, count);
        return count;
    }

    const std::string url;
    const HttpLimits limits;
    std::atomic<bool> done = false;
    std::atomic<bool> cancelled = false;
    HttpAnswer answer;

private:
    std::string body;
    bool tooLarge = false;
    bool isAdded = false;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
};

// HTTP on libcurl's multi interface, driven by a thread of its own: name lookups, setting up the certificates, the
// handshakes and the reading all happen there, so that no frame waits for any of them.
class CurlHttp final : public Http {
public:
    // Like other programs on OpenSSL, it trusts the certificates of SSL_CERT_FILE when that is set.
    CurlHttp() : certificates(std::getenv("SSL_CERT_FILE") ? std::getenv("SSL_CERT_FILE") : "") {
        if (!multi) throw std::runtime_error(curl_easy_strerror(CURLE_OUT_OF_MEMORY));
        worker = std::thread([this] { Work(); });
    }

    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    ~CurlHttp() override {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi.get());
        worker.join();
    }

    std::unique_ptr<HttpTransfer> Get(const std::string& url, const HttpLimits& limits) override {
        auto job = std::make_shared<Job>(url, limits);
        {
            const std::scoped_lock lock(mutex);
            arriving.push_back(job);
        }
        curl_multi_wakeup(multi.get());
        return std::make_unique<Transfer>(*this, std::move(job));
    }

    void Poll() override {
        for (Transfer* transfer : open) {
            if (!transfer->answer && transfer->job->done.load(std::memory_order_acquire)) {
                transfer->answer = std::move(transfer->job->answer);
            }
        }
    }

private:
    // Destroying it leaves the job to the worker, which drops it without waiting for the network.
    class Transfer final : public HttpTransfer {
    public:
        Transfer(CurlHttp& http, std::shared_ptr<Job> job) : job(std::move(job)), http(http) {
            http.open.push_back(this);
        }
        Transfer(const Transfer&) = delete;
        Transfer& operator=(const Transfer&) = delete;
        ~Transfer() override {
            http.open.remove(this);
            job->cancelled = true;
            curl_multi_wakeup(http.multi.get());
        }

        const std::shared_ptr<Job> job;

    private:
        CurlHttp& http;
    };

    void Work() {
        std::map<Job*, std::shared_ptr<Job>> running;
        for (;;) {
            std::vector<std::shared_ptr<Job>> arrived;
            {
                const std::scoped_lock lock(mutex);
                if (stopping) break;
                arrived.swap(arriving);
            }
            for (std::shared_ptr<Job>& job : arrived) {
                if (job->cancelled) continue;
                try {
                    job->Start(multi.get(), certificates);
                    running.emplace(job.get(), std::move(job));
                } catch (const std::runtime_error& error) {
                    job->Stop(multi.get());
                    job->Fail(error.what());
                    job->done.store(true, std::memory_order_release);
                }
            }
            std::erase_if(running, [this](const auto& entry) {
                if (entry.second->cancelled) entry.second->Stop(multi.get());
                return entry.second->cancelled.load();
            });

            int remaining = 0;
            curl_multi_perform(multi.get(), &remaining);
            while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining)) {
                if (message->msg != CURLMSG_DONE) continue;
                void* found = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &found);
                const auto entry = running.find(static_cast<Job*>(found));
                if (entry == running.end()) continue;
                const std::shared_ptr<Job> job = entry->second;
                running.erase(entry);
                job->End(message->data.result);
                job->Stop(multi.get());
                job->done.store(true, std::memory_order_release);
            }
            curl_multi_poll(multi.get(), nullptr, 0, LongestSleepMs, nullptr);
        }
        for (auto& [key, job] : running) job->Stop(multi.get());
    }

    const std::string certificates;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    // Main thread only.
    std::list<Transfer*> open;

    std::mutex mutex;
    std::vector<std::shared_ptr<Job>> arriving;
    bool stopping = false;
    std::thread worker;
};

}  // namespace

extern "C" void MakePort(std::unique_ptr<Http>& port) {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw std::runtime_error(curl_easy_strerror(started));
    port = std::make_unique<CurlHttp>();
}
