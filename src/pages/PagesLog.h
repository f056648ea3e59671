#pragma once
#include <QLoggingCategory>

// "plumora.pages": the workflow pages.
Q_DECLARE_LOGGING_CATEGORY(lcPages)
