/*
 * Warnings and above print by default; debug and info must be enabled.
 */
#include "PreviewLog.h"

Q_LOGGING_CATEGORY(lcPreview, "plumora.preview", QtWarningMsg)
