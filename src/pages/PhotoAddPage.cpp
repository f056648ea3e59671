/*
 * Builds the photo watermark-adding workflow from the shared video workflow: a photo landing page
 * with this look, the mark-adding editor, and a modal success box that gets the saved file's path.
 */
#include "PhotoAddPage.h"

#include "AddVideoMarkPage.h"
#include "PhotoHomePage.h"
#include "uikit/SuccessMessageBox.h"

// QT_TRANSLATE_NOOP only marks the two texts for translation under the PhotoAddPage context;
// nothing is translated here.
static const VideoHomePage::Look kLook
    = {":/image/photo_add@2x.png", "PhotoAddPage", QT_TRANSLATE_NOOP("PhotoAddPage", "Add Image Watermark"),
        QT_TRANSLATE_NOOP("PhotoAddPage", "Add self-defined watermarks  (texts or images)"), true};

static VideoWorkflowPage::Setup photoAdditionSetup()
{
    VideoWorkflowPage::Setup setup;
    setup.landing = new PhotoHomePage(kLook);
    setup.landing->setObjectName("photoAddHomePage");
    setup.editor = new AddVideoMarkPage;
    setup.editor->setObjectName("addPhotoMarkPage");
    setup.showSuccess = [](const QString& destPath, QWidget* parent) {
        SuccessMessageBox box(destPath, parent);
        box.exec();
    };
    return setup;
}

PhotoAddPage::PhotoAddPage(QWidget* parent)
    : VideoWorkflowPage(photoAdditionSetup(), parent)
{
}
