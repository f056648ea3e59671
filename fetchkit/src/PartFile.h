#pragma once
#include <cstdint>
#include <string>

namespace fetchkit {

// The file a task writes into, at any offset, so ranges can arrive in any
// order. Used by the task's worker thread only.
class PartFile
{
public:
    PartFile() = default;
    ~PartFile();
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    enum class Mode { Existing, Fresh };
    // Existing opens the file only if it is there; Fresh creates or empties it.
    bool open(const std::string& path, Mode mode);
    bool isOpen() const;
    // Sets the length, so ranges beyond the end can be written at once.
    bool resize(int64_t size);
    bool writeAt(const char* data, size_t size, int64_t offset);
    // True when exactly `size` bytes were read.
    bool readAt(char* data, size_t size, int64_t offset) const;
    int64_t size() const;
    void close();

private:
#ifdef _WIN32
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};

}  // namespace fetchkit
