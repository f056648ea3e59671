/*
 * Detection's debug and info messages stay off unless logging rules enable them.
 */
#include "DetectLog.h"

Q_LOGGING_CATEGORY(lcDetect, "plumora.detect", QtWarningMsg)
