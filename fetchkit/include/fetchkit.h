/*
 * fetchkit: HTTP(S) file downloads on worker threads, with parallel ranges,
 * resume and progress reports through plain C callbacks.
 *
 * Every report arrives on a thread of the library, never on the caller's.
 * Texts are zero-terminated and in the local 8-bit encoding.
 */
#ifndef FETCHKIT_H
#define FETCHKIT_H

#ifdef _WIN32
#  ifdef FETCHKIT_BUILD
#    define FETCHKIT_API __declspec(dllexport)
#  else
#    define FETCHKIT_API __declspec(dllimport)
#  endif
#else
#  define FETCHKIT_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Size of the task record handed to downloadFile. */
#define FETCHKIT_TASK_RECORD_SIZE 2160

/* Report codes of the operate-state callback. */
#define FETCHKIT_STATE_PAUSED 1  /* pauseDownload took effect; goonDownload continues */
#define FETCHKIT_STATE_FAILED 64 /* the task stopped; what arrived is kept for goonDownload */

/* Returned by downloadFile and goonDownload: another running task, of this
 * process or another, is downloading to the same destination. Nothing was
 * started and the other task's files are untouched. */
#define FETCHKIT_ERROR_BUSY (-2)

/*
 * Progress, at most about ten times a second per task. threadIdx is the
 * range (0 .. threadbits-1) with threadBlocksize its length and
 * downloadedSize what of it arrived; threadIdx -1 is the whole task, with
 * threadBlocksize equal to totoalSize. totoalSize is 0 when the server gave
 * no length. downloadSpeed is bytes per second since the previous report.
 */
typedef void (*FetchkitDownloadingCallback)(int callbackId, int threadbits, int threadIdx,
                                            long long totoalSize, long long threadBlocksize,
                                            long long downloadedSize, int downloadSpeed);
/*
 * Once per start or resume, when the first answer arrived: its HTTP status
 * (an error status is followed by FETCHKIT_STATE_FAILED), the total length
 * (0 when unknown) and isHttpLive = 1 when the length is unknown.
 */
typedef void (*FetchkitDownloadBeginCallback)(int callbackId, int httpCode, long long totoalSize,
                                              int isHttpLive);
/*
 * threadIdx >= 0: that range is complete. threadIdx -1: every byte arrived
 * (length checked when known) and the file is in place at the destination.
 */
typedef void (*FetchkitDownloadDoneCallback)(int callbackId, int threadIdx);
/* One of the FETCHKIT_STATE_ codes. */
typedef void (*FetchkitDownloadOperateStateCallback)(int callbackId, int operatecode);

/* The callbacks in force for every task; null switches a report off. */
FETCHKIT_API void setDownloadingCallback(FetchkitDownloadingCallback callback);
FETCHKIT_API void setDownloadBeginCallback(FetchkitDownloadBeginCallback callback);
FETCHKIT_API void setDownloadDoneCallback(FetchkitDownloadDoneCallback callback);
FETCHKIT_API void setDownloadOperateStateCallback(FetchkitDownloadOperateStateCallback callback);

/*
 * Starts downloading url (http or https) to the destination path held
 * zero-terminated at the start of taskRecord, a buffer of
 * FETCHKIT_TASK_RECORD_SIZE bytes that is read during the call only.
 * threadbits: parallel ranges, 0 for the default of 4; the file is fetched in
 * one connection when the server gives no length or does not accept ranges,
 * and small files use fewer ranges. reserved1 and reserved2 are ignored.
 * Data goes to destination + ".part" and is moved into place when complete;
 * destination + ".rec" records the progress while the task is unfinished, and
 * a new task for the same url and destination continues from it when the
 * part file is still the one the record was written with (else it starts
 * from zero). While a task runs, destination + ".lock" claims the
 * destination for it.
 * Returns a fresh task id; -1 when the url or the record is unusable or the
 * destination is a folder, FETCHKIT_ERROR_BUSY when the destination is in
 * use (then no callback follows).
 */
FETCHKIT_API int downloadFile(const char* url, char* taskRecord, int threadbits, int reserved1,
                              int reserved2);

/* Stops a running task, keeping its data; reports FETCHKIT_STATE_PAUSED.
 * Returns 0, or -1 for an unknown or finished task. */
FETCHKIT_API int pauseDownload(int callbackId);
/* Continues a failed or paused task with range requests from the bytes
 * already there; called while the task's last report is still delivered, it
 * continues once that report returns. Returns 0 (also when it is running),
 * -1 for an unknown or finished task, FETCHKIT_ERROR_BUSY when another task
 * now runs on the destination. */
FETCHKIT_API int goonDownload(int callbackId);
/* Stops the task and removes its partial data and record, also when called
 * from a callback of the same task; no callback of the task runs after it
 * returns (apart from the rest of the callback it was called from). Files
 * that another task now runs on are left alone. Returns 0, or -1 when
 * unknown. */
FETCHKIT_API int cancelDownoad(int callbackId);
/* Cancels every task as cancelDownoad does. */
FETCHKIT_API void terminationAll(void);

/*
 * Proxy for downloads started later: address "host" or "host:port" (an HTTP
 * proxy), credentials "user:password" or empty. An empty or null address
 * means direct connections; proxy variables of the environment are never
 * used. Returns 0.
 */
FETCHKIT_API int setProxyServer(const char* address, const char* credentials);

/* Makes sure the working folder exists; a trailing '"' is not part of the
 * name. Returns 0, or -1 when the folder cannot be made. */
FETCHKIT_API int checkUpdateYoutbueDl(const char* workingFolder);

/*
 * Limits for downloads started later, in seconds; 0 keeps the current value.
 * connect: time to establish a connection (default 15). stall: a transfer
 * that receives nothing for this long fails (default 30).
 */
FETCHKIT_API void setTransferLimits(int connectSeconds, int stallSeconds);

#ifdef __cplusplus
}
#endif

#endif /* FETCHKIT_H */
