#pragma once
#include <string>

namespace fetchkit {

// Claims a destination for one running task, across threads and processes:
// a lock file beside the destination, held locked while the claim lasts and
// removed when it ends. A process that dies loses its claim with it.
class DestinationLock
{
public:
    enum class Result { Acquired, Busy, Error };

    explicit DestinationLock(std::string path) : m_path(std::move(path)) {}
    ~DestinationLock() { release(); }
    DestinationLock(const DestinationLock&) = delete;
    DestinationLock& operator=(const DestinationLock&) = delete;

    // Never waits: Busy when someone else holds the claim.
    Result acquire();
    bool held() const;
    void release();

private:
    const std::string m_path;
#ifdef _WIN32
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};

}  // namespace fetchkit
