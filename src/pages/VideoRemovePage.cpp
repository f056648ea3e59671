/*
 * Assembles the removal workflow from its landing page, its marking editor and a modal removal
 * success box. A return from the editor goes back to the landing page.
 */
#include "VideoRemovePage.h"

#include "RemoveHomePage.h"
#include "RemoveVideoMarkPage.h"
#include "uikit/RemoveSuccessMessageBox.h"

static VideoWorkflowPage::Setup removalSetup()
{
    VideoWorkflowPage::Setup setup;
    setup.landing = new RemoveHomePage;
    setup.landing->setObjectName("removeHomePage");
    setup.editor = new RemoveVideoMarkPage;
    setup.editor->setObjectName("removeVideoMarkPage");
    setup.showSuccess = [](const QString& destPath, QWidget* parent) {
        RemoveSuccessMessageBox box(destPath, parent);
        box.exec();
    };
    return setup;
}

VideoRemovePage::VideoRemovePage(QWidget* parent)
    : VideoWorkflowPage(removalSetup(), parent)
{
}

void VideoRemovePage::on_removeVideoMarkPage_sReturn()
{
    returnToLanding();
}

// Passes the queue's progress to the shared bar handler, which clamps it to 0 to 100.
void VideoRemovePage::on_removeProcess_sProcess(int process)
{
    onJobProcess(process);
}
