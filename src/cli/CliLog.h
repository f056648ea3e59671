#pragma once
#include <QLoggingCategory>

// "plumora.cli": the command line's start-up and its batches.
Q_DECLARE_LOGGING_CATEGORY(lcCli)
