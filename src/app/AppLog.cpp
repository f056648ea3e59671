/*
 * Defines lcApp; by default only warnings and worse are shown.
 */
#include "AppLog.h"

Q_LOGGING_CATEGORY(lcApp, "plumora.app", QtWarningMsg)
