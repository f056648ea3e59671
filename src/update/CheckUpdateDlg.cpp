/*
 * Shows one of two views in the update window: a progress view with a bar and a cancel link, or a
 * tip view with the answer and an OK link. setShowState switches between them; setProgress moves
 * the bar, and setShowTip or setLatestVersion fill the tip. Cancelling during progress only emits
 * cancelCheckUpdate, leaving the receiver to stop the check. Texts come from retranslate, which a
 * language change runs again.
 */
#include "CheckUpdateDlg.h"

#include "uikit/StdLabel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

CheckUpdateDlg::CheckUpdateDlg(QWidget* parent) : UpdateWindow(parent)
{
    setObjectName(QStringLiteral("checkupdatedlg"));

    // The progress view: a caption above the bar, both added to the window body.
    m_progressWd = new QWidget(contentFrame());
    m_progressWd->setObjectName(QStringLiteral("progress_wd"));
    auto* pl = new QVBoxLayout(m_progressWd);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->setSpacing(12);
    m_progressLab = new QLabel(m_progressWd);
    m_progressLab->setObjectName(QStringLiteral("progress_lab"));
    m_progressLab->setStyleSheet(QStringLiteral("font-size: 14px;\nfont-family: Open Sans;\ncolor: #333333;"));
    m_bar = makeProgressBar("checkupdate_progress_bar");
    pl->addWidget(m_progressLab);
    pl->addWidget(m_bar);
    body()->addWidget(m_progressWd);

    // The tip view: a heading and a word-wrapped detail line.
    m_tipWd = new QWidget(contentFrame());
    m_tipWd->setObjectName(QStringLiteral("tipWd"));
    auto* tl = new QVBoxLayout(m_tipWd);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->setSpacing(6);
    m_tipLab = new QLabel(m_tipWd);
    m_tipLab->setObjectName(QStringLiteral("tip_lab"));
    m_tipLab->setStyleSheet(QStringLiteral("font-size: 16px;\nfont-family: Open Sans;\ncolor: #000000;"));
    m_tipTxt = new QLabel(m_tipWd);
    m_tipTxt->setObjectName(QStringLiteral("tip_txt_lab"));
    m_tipTxt->setWordWrap(true);
    m_tipTxt->setStyleSheet(QStringLiteral("font-size: 14px;\nfont-family: Open Sans;\ncolor: #585858;"));
    tl->addWidget(m_tipLab);
    tl->addWidget(m_tipTxt);
    body()->addWidget(m_tipWd);

    m_cancel = addButton("progress_btn", false);
    m_tipClose = addButton("tip_closebtn", true);

    connect(m_cancel, &StdLabel::sClicked, this, &CheckUpdateDlg::cancelCheckUpdate);
    // While the progress view shows, the title-bar close button cancels the check instead of
    // closing; in the tip view it closes the window.
    connect(closeButton(), &QPushButton::clicked, this, [this] {
        if (m_state == Progress)
            emit cancelCheckUpdate();
        else
            close();
    });
    connect(m_tipClose, &StdLabel::sClicked, this, &QWidget::close);

    // Texts are set before the first setShowState, so its finish call sees the full content.
    retranslate();
    setShowState(Progress);
}

void CheckUpdateDlg::retranslate()
{
    setWindowTitle(tr("check update"));
    titleLabel()->setText(tr("Check for Updates"));
    m_progressLab->setText(tr("Checking for Updates ..."));
    m_cancel->setText(tr("Cancel"));
    m_tipLab->setText(tr("You're up to date!"));
    m_tipClose->setText(tr("OK"));
    // An empty version means the tip holds the caller's own text, which is left as it is;
    // otherwise the up-to-date line is rebuilt in the new language.
    if (!m_latestVersion.isEmpty())
        m_tipTxt->setText(QCoreApplication::translate("Upgrade", "You're on the latest version %1").arg(m_latestVersion));
}

// Exactly one view and its own button are visible for either state; finish is called after the
// change.
void CheckUpdateDlg::setShowState(SHOW_STATE state)
{
    m_state = state;
    m_progressWd->setVisible(state == Progress);
    m_cancel->setVisible(state == Progress);
    m_tipWd->setVisible(state == Tip);
    m_tipClose->setVisible(state == Tip);
    finish(420);
}

void CheckUpdateDlg::setProgress(int progress)
{
    // The value is clamped to 0..100 (130 shows 100, -5 shows 0), and repaint draws the bar at
    // once instead of waiting for the event loop.
    m_bar->setValue(qBound(0, progress, 100));
    m_bar->repaint();
}

void CheckUpdateDlg::setShowTip(QString tip)
{
    // Clearing the version marks the tip as caller text, so a later retranslate does not overwrite
    // it.
    m_latestVersion.clear();
    m_tipTxt->setText(tip);
    finish(420);
}

void CheckUpdateDlg::setLatestVersion(const QString& version)
{
    // Stored first, so the retranslate that follows can build the line from it.
    m_latestVersion = version;
    retranslate();
    finish(420);
}

int CheckUpdateDlg::progress() const
{
    return m_bar->value();
}

QString CheckUpdateDlg::tipText() const
{
    return m_tipTxt->text();
}

void CheckUpdateDlg::showEvent(QShowEvent* event)
{
    // Centred on the parent before the base show handling runs.
    centreOnParent(true);
    UpdateWindow::showEvent(event);
}
