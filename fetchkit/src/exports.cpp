// The C entry points: argument checks, then the library object.
#include "fetchkit.h"

#include "Library.h"
#include "Reports.h"

#include <cstring>
#include <filesystem>
#include <string>

using fetchkit::Library;
using fetchkit::Reports;

extern "C" {

FETCHKIT_API void setDownloadingCallback(FetchkitDownloadingCallback callback)
{
    // Each setter stores the callback in a Reports static, replacing any earlier one.
    Reports::downloading = callback;
}

FETCHKIT_API void setDownloadBeginCallback(FetchkitDownloadBeginCallback callback)
{
    Reports::begin = callback;
}

FETCHKIT_API void setDownloadDoneCallback(FetchkitDownloadDoneCallback callback)
{
    Reports::done = callback;
}

FETCHKIT_API void setDownloadOperateStateCallback(FetchkitDownloadOperateStateCallback callback)
{
    Reports::operateState = callback;
}

FETCHKIT_API int downloadFile(const char* url, char* taskRecord, int threadbits, int, int)
{
    // Returns -1 without starting anything when the url is null or empty or the record is null.
    if (!url || !*url || !taskRecord)
        return -1;
    // The destination must end inside the record; a path cut short would
    // name some other file.
    const size_t length = strnlen(taskRecord, FETCHKIT_TASK_RECORD_SIZE);
    // A record with no terminating NUL within FETCHKIT_TASK_RECORD_SIZE bytes gives length equal
    // to that size and is rejected.
    if (length == 0 || length == FETCHKIT_TASK_RECORD_SIZE)
        return -1;
    // Values outside 0..16 fall back to 0.
    if (threadbits < 0 || threadbits > 16)
        threadbits = 0;
    return Library::instance().download(url, std::string(taskRecord, length), threadbits);
}

FETCHKIT_API int pauseDownload(int callbackId)
{
    return Library::instance().pause(callbackId);
}

FETCHKIT_API int goonDownload(int callbackId)
{
    return Library::instance().resume(callbackId);
}

FETCHKIT_API int cancelDownoad(int callbackId)
{
    return Library::instance().cancel(callbackId);
}

FETCHKIT_API void terminationAll(void)
{
    Library::instance().cancelAll();
}

FETCHKIT_API int setProxyServer(const char* address, const char* credentials)
{
    // Null arguments become empty strings; the call always returns 0.
    Library::instance().setProxy(address ? address : "", credentials ? credentials : "");
    return 0;
}

FETCHKIT_API int checkUpdateYoutbueDl(const char* workingFolder)
{
    if (!workingFolder)
        return -1;
    std::string folder(workingFolder);
    // One trailing double quote is removed before the folder is used.
    if (!folder.empty() && folder.back() == '"')
        folder.pop_back();
    if (folder.empty())
        return -1;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Returns 0 when the folder exists as a directory after the creation attempt, whether or not
    // it existed before.
    return std::filesystem::is_directory(folder, ec) ? 0 : -1;
}

FETCHKIT_API void setTransferLimits(int connectSeconds, int stallSeconds)
{
    Library::instance().setLimits(connectSeconds, stallSeconds);
}

}  // extern "C"
