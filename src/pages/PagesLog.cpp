/*
 * Defines the pages' logging category; messages below warning level are off by default.
 */
#include "PagesLog.h"

Q_LOGGING_CATEGORY(lcPages, "plumora.pages", QtWarningMsg)
