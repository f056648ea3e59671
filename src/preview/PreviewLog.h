#pragma once
#include <QLoggingCategory>

// "plumora.preview": the video view, the player panel and the overlay layer.
Q_DECLARE_LOGGING_CATEGORY(lcPreview)
