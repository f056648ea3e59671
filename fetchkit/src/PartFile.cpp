/*
 * Reads and writes a task's part file at explicit offsets, with one Windows and one POSIX body
 * chosen at compile time. Writes and reads name their offset instead of moving a shared position,
 * so ranges can be stored in any order. Both loop until every byte is handled and fail on an error
 * or a zero-byte transfer. Each open first closes any earlier file, and the destructor closes the
 * last one.
 */
#include "PartFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#endif

namespace fetchkit {

PartFile::~PartFile()
{
    close();
}

#ifdef _WIN32

bool PartFile::open(const std::string& path, Mode mode)
{
    // Reopening drops the previous handle first, so one PartFile never holds two files.
    close();
    // Deletable while open: a cancel from within a report removes it at once.
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                           mode == Mode::Fresh ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    m_handle = h;
    return true;
}

bool PartFile::isOpen() const
{
    return m_handle != nullptr;
}

bool PartFile::resize(int64_t size)
{
    LARGE_INTEGER pos;
    pos.QuadPart = size;
    return m_handle && SetFilePointerEx(m_handle, pos, nullptr, FILE_BEGIN) && SetEndOfFile(m_handle);
}

bool PartFile::writeAt(const char* data, size_t size, int64_t offset)
{
    while (size > 0) {
        OVERLAPPED ov = {};
        ov.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
        ov.OffsetHigh = static_cast<DWORD>(offset >> 32);
        // A DWORD length caps each call at 1 GiB: a full 3 GiB write takes three calls, at offsets
        // 0, 1 GiB and 2 GiB, since the offset grows by what was written.
        const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(m_handle, data, chunk, &written, &ov) || written == 0)
            return false;
        data += written;
        size -= written;
        offset += written;
    }
    return true;
}

bool PartFile::readAt(char* data, size_t size, int64_t offset) const
{
    while (size > 0) {
        OVERLAPPED ov = {};
        ov.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
        ov.OffsetHigh = static_cast<DWORD>(offset >> 32);
        const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        DWORD got = 0;
        // A zero-byte read means end of file, so a request reaching past the end fails instead of
        // returning fewer bytes.
        if (!m_handle || !ReadFile(m_handle, data, chunk, &got, &ov) || got == 0)
            return false;
        data += got;
        size -= got;
        offset += got;
    }
    return true;
}

int64_t PartFile::size() const
{
    LARGE_INTEGER s;
    // -1 when no file is open or the size query fails.
    return m_handle && GetFileSizeEx(m_handle, &s) ? s.QuadPart : -1;
}

void PartFile::close()
{
    if (m_handle)
        CloseHandle(m_handle);
    m_handle = nullptr;
}

#else

bool PartFile::open(const std::string& path, Mode mode)
{
    close();
    // Without Fresh there is no O_CREAT, so a missing file fails to open and an existing one keeps
    // its bytes for a resume.
    m_fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | (mode == Mode::Fresh ? O_CREAT | O_TRUNC : 0),
                  0644);
    return m_fd >= 0;
}

bool PartFile::isOpen() const
{
    return m_fd >= 0;
}

bool PartFile::resize(int64_t size)
{
    // ftruncate pads a longer length with zero bytes and cuts a shorter one.
    return m_fd >= 0 && ::ftruncate(m_fd, static_cast<off_t>(size)) == 0;
}

bool PartFile::writeAt(const char* data, size_t size, int64_t offset)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(m_fd, data, size, static_cast<off_t>(offset));
        // A call interrupted by a signal is retried at the same offset; any other error or a
        // zero-byte write fails.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
        offset += n;
    }
    return true;
}

bool PartFile::readAt(char* data, size_t size, int64_t offset) const
{
    while (size > 0) {
        const ssize_t n = ::pread(m_fd, data, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        // n == 0 is end of file, so too short a file fails like a read error.
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
        offset += n;
    }
    return true;
}

int64_t PartFile::size() const
{
    struct stat st;
    return m_fd >= 0 && ::fstat(m_fd, &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

void PartFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

#endif

}  // namespace fetchkit
