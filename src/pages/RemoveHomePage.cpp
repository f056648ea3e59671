/*
 * Builds the removal landing page from its fixed look and keeps a pointer to the most recently
 * constructed one, which instance returns.
 */
#include "RemoveHomePage.h"

#include <QCoreApplication>

static RemoveHomePage* s_instance = nullptr;

static const VideoHomePage::Look kLook = {
    ":/image/video_remove@2x.png", "RemoveHomePage",
    QT_TRANSLATE_NOOP("RemoveHomePage", "Remove Video Watermark"),
    QT_TRANSLATE_NOOP("RemoveHomePage", "Remove watermark from video with one click")};

RemoveHomePage::RemoveHomePage(QWidget* parent)
    : VideoHomePage(kLook, parent)
{
    s_instance = this;
}

RemoveHomePage::~RemoveHomePage()
{
    // Only the recorded page clears the pointer, so destroying an older page leaves a newer one
    // reachable.
    if (s_instance == this)
        s_instance = nullptr;
}

RemoveHomePage* RemoveHomePage::instance()
{
    return s_instance;
}
