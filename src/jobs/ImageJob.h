#pragma once
#include <memory>

#include "Job.h"

// A photo's job: read upright, areas removed and boxes painted in memory on
// a worker thread of the global pool, then written in the source's format
// under a hidden name in the output folder and renamed to the next free
// name; nothing is replaced. The GUI thread never waits for the worker: a
// cancel only marks the shared state, and whichever side comes last
// removes the unfinished file.
class ImageJob : public Job
{
    Q_OBJECT
public:
    explicit ImageJob(const JobSpec& spec);
    ~ImageJob() override;

    void start() override;
    void cancel() override;

    // Exit codes beside 0, for the queue's list.
    static constexpr int kReadFailed = 1;
    static constexpr int kWriteFailed = 2;

    struct Work;

private:
    void finish();
    // Marks the worker's state cancelled; the file goes with whichever side
    // comes last.
    void stop();

    std::shared_ptr<Work> m_work;
};
