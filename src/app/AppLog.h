#pragma once
#include <QLoggingCategory>

// "plumora.app": start-up, settings, storage paths and desktop helpers.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
