#pragma once
#include <QLoggingCategory>

// The jobs' own log; quiet unless "plumora.jobs.debug=true" is set in the
// logging rules.
Q_DECLARE_LOGGING_CATEGORY(lcJobs)
