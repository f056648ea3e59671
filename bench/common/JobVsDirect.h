#pragma once
#include <QString>
#include <QStringList>

#include "jobs/JobSpec.h"

// Wall time of a job against the same ffmpeg command run directly,
// alternating so load changes on the machine hit all runs alike. The job
// lowers ffmpeg's priority on purpose, which only costs time when other work
// competes for the cores; so the direct command runs twice, at the job's
// nice 10 (the job's own cost: event loop, progress parsing) and at normal
// priority (what the user sees on a busy machine). Prints median ratios.
namespace JobVsDirect {
struct Case {
    QString title;       // what ran, for the summary line
    QString clip;        // the source, probed as the job does
    QString dest;        // the job's output, removed after each round
    QString directPath;  // the direct command's output
    QStringList directArgs;
    // The job writing dest, run through a queue of its own; its end ends
    // the round.
    JobSpec spec;
};
// 0 when every run succeeded.
int run(const Case& c, int rounds = 3);
}  // namespace JobVsDirect
