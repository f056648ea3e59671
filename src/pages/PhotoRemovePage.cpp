/*
 * Builds the photo watermark-removal workflow from the shared video workflow: a photo landing page
 * with this look, the mark-removing editor, and a modal removal success box that gets the saved
 * file's path.
 */
#include "PhotoRemovePage.h"

#include "PhotoHomePage.h"
#include "RemoveVideoMarkPage.h"
#include "uikit/RemoveSuccessMessageBox.h"

// QT_TRANSLATE_NOOP only marks the two texts for translation under the PhotoRemovePage context;
// nothing is translated here.
static const VideoHomePage::Look kLook = {":/image/photo_remove@2x.png", "PhotoRemovePage",
    QT_TRANSLATE_NOOP("PhotoRemovePage", "Remove Image Watermark"),
    QT_TRANSLATE_NOOP("PhotoRemovePage", "Remove watermark from images with one click"), true};

static VideoWorkflowPage::Setup photoRemovalSetup()
{
    VideoWorkflowPage::Setup setup;
    setup.landing = new PhotoHomePage(kLook);
    setup.landing->setObjectName("photoRemoveHomePage");
    setup.editor = new RemoveVideoMarkPage;
    setup.editor->setObjectName("removePhotoMarkPage");
    setup.showSuccess = [](const QString& destPath, QWidget* parent) {
        RemoveSuccessMessageBox box(destPath, parent);
        box.exec();
    };
    return setup;
}

PhotoRemovePage::PhotoRemovePage(QWidget* parent)
    : VideoWorkflowPage(photoRemovalSetup(), parent)
{
}
