#include "DestinationLock.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#endif

namespace fetchkit {

#ifdef _WIN32

DestinationLock::Result DestinationLock::acquire()
{
    if (m_handle)
        return Result::Acquired;
    // No sharing: any other open fails while the claim lasts; the file goes
    // with the last handle.
    HANDLE h = CreateFileA(m_path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? Result::Busy : Result::Error;
    m_handle = h;
    return Result::Acquired;
}

bool DestinationLock::held() const
{
    return m_handle != nullptr;
}

void DestinationLock::release()
{
    if (m_handle)
        CloseHandle(m_handle);
    m_handle = nullptr;
}

#else

DestinationLock::Result DestinationLock::acquire()
{
    if (m_fd >= 0)
        return Result::Acquired;
    // The holder removes the file before it unlocks, so a lock won on a file
    // no longer at the path is worthless: try the path again.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const int fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return Result::Error;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Result::Busy : Result::Error;
        }
        struct stat held, named;
        if (::fstat(fd, &held) == 0 && ::stat(m_path.c_str(), &named) == 0
            && held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            m_fd = fd;
            return Result::Acquired;
        }
        ::close(fd);
    }
    return Result::Busy;
}

bool DestinationLock::held() const
{
    return m_fd >= 0;
}

void DestinationLock::release()
{
    if (m_fd < 0)
        return;
    ::unlink(m_path.c_str());
    ::close(m_fd);
    m_fd = -1;
}

#endif

}  // namespace fetchkit
