/*
 * Builds the landing page of the addition workflow from a fixed look and records the most recently
 * built page, so that instance() can reach it.
 */
#include "AddHomePage.h"

#include <QCoreApplication>

static AddHomePage* s_instance = nullptr;

static const VideoHomePage::Look kLook = {
    ":/image/video_add@2x.png", "AddHomePage",
    QT_TRANSLATE_NOOP("AddHomePage", "Add Video Watermark"),
    QT_TRANSLATE_NOOP("AddHomePage", "Add customized watermarks (texts or images)")};

AddHomePage::AddHomePage(QWidget* parent)
    : VideoHomePage(kLook, parent)
{
    s_instance = this;
}

AddHomePage::~AddHomePage()
{
    // The pointer is cleared only when this page is the recorded one, so destroying an older page
    // leaves a newer one reachable.
    if (s_instance == this)
        s_instance = nullptr;
}

AddHomePage* AddHomePage::instance()
{
    return s_instance;
}
