#pragma once
#include "fetchkit.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace fetchkit {

// The callbacks the caller registered; any thread may set them while tasks
// run, so each is an atomic pointer read at the moment of the report.
struct Reports
{
    static inline std::atomic<FetchkitDownloadingCallback> downloading{nullptr};
    static inline std::atomic<FetchkitDownloadBeginCallback> begin{nullptr};
    static inline std::atomic<FetchkitDownloadDoneCallback> done{nullptr};
    static inline std::atomic<FetchkitDownloadOperateStateCallback> operateState{nullptr};

    static void progress(int id, int threadbits, int threadIdx, int64_t total, int64_t block,
                         int64_t downloaded, int64_t speed)
    {
        if (auto f = downloading.load())
            f(id, threadbits, threadIdx, total, block, downloaded,
              speed > 0x7fffffff ? 0x7fffffff : static_cast<int>(speed));
    }
    static void started(int id, int httpCode, int64_t total)
    {
        if (auto f = begin.load())
            f(id, httpCode, total < 0 ? 0 : total, total < 0 ? 1 : 0);
    }
    static void finished(int id, int threadIdx)
    {
        if (auto f = done.load())
            f(id, threadIdx);
    }
    static void state(int id, int code)
    {
        if (auto f = operateState.load())
            f(id, code);
    }
};

// Options for transfers; each run of a task takes a copy when it starts.
struct TransferSettings
{
    std::string proxy;             // empty: direct
    std::string proxyCredentials;  // "user:password" or empty
    long connectSeconds = 15;
    long stallSeconds = 30;
};

}  // namespace fetchkit
