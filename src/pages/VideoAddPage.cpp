/*
 * Assembles the addition workflow: the setup creates the landing page and the marking editor,
 * names both, and supplies a modal success box for a finished job. A return from the editor sends
 * the page back to its landing.
 */
#include "VideoAddPage.h"

#include "AddHomePage.h"
#include "AddVideoMarkPage.h"
#include "uikit/SuccessMessageBox.h"

static VideoWorkflowPage::Setup additionSetup()
{
    VideoWorkflowPage::Setup setup;
    setup.landing = new AddHomePage;
    setup.landing->setObjectName("addHomePage");
    setup.editor = new AddVideoMarkPage;
    setup.editor->setObjectName("addVideoMarkPage");
    // The box runs modally with the output path and is gone once it closes.
    setup.showSuccess = [](const QString& destPath, QWidget* parent) {
        SuccessMessageBox box(destPath, parent);
        box.exec();
    };
    return setup;
}

VideoAddPage::VideoAddPage(QWidget* parent)
    : VideoWorkflowPage(additionSetup(), parent)
{
}

void VideoAddPage::on_addVideoMarkPage_sReturn()
{
    returnToLanding();
}
