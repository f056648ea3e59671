/*
 * Defines the jobs' category, showing info messages and above by default.
 */
#include "JobsLog.h"

Q_LOGGING_CATEGORY(lcJobs, "plumora.jobs", QtInfoMsg)
