#include "UpdateLog.h"

// Warnings and above show by default; debug lines need the category enabled.
Q_LOGGING_CATEGORY(lcUpdate, "plumora.update", QtWarningMsg)
