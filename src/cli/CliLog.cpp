/*
 * Messages below warnings stay off unless the logging rules enable them.
 */
#include "CliLog.h"

Q_LOGGING_CATEGORY(lcCli, "plumora.cli", QtWarningMsg)
