/*
 * Builds a fixed-width, frameless about dialog with a logo, the application name, caption/value
 * rows for the version and the date, a link-styled update button and a floating close button. The
 * constructor creates every widget and calls retranslate() to fill the captions. Only then does it
 * size the frame from the layout's size hint, so the height fits the translated text. The update
 * button emits sCheckUpdate, sets the flag that checkUpdateRequested() returns and closes the
 * dialog, so the caller reads the flag after exec() returns.
 */
#include "AboutDialog.h"

#include "app/Config.h"
#include "base/AppInfo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char* const kReleaseDate = "2022/01/11";
// Shared by both labels of every info row, so captions and values look alike.
const char* const kInfoStyle = "font-size: 14px;\nfont-family: Open Sans;\ncolor: #585858;";
}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : BaseDialog(parent, true)
{
    setObjectName(QStringLiteral("AboutDialog"));
    setTitleVisible(false);
    setMovable(true);
    setTitleHeight(365);
    // Appends to the frame's existing sheet instead of replacing it, so rules BaseDialog already
    // set there are kept.
    contentFrame()->setStyleSheet(contentFrame()->styleSheet()
                                  + QStringLiteral("QFrame#baseMainFrame\n{\nbackground-color: #FAFAFA;\n}\n"));

    auto* layout = new QVBoxLayout(contentFrame());
    layout->setContentsMargins(40, 48, 40, 36);
    layout->setSpacing(6);
    auto* logo = new QLabel(contentFrame());
    logo->setPixmap(QPixmap(QStringLiteral(":/image/logo@2x.png")));
    logo->setAlignment(Qt::AlignCenter);
    layout->addWidget(logo);
    m_name = new QLabel(QString::fromLatin1(AppInfo::kName), contentFrame());
    m_name->setObjectName(QStringLiteral("label_2"));
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setStyleSheet(QStringLiteral(
        "font-size: 18px;\nfont-family: Open Sans Semibold;\nmargin-top: 8px;\ncolor: #000000;"));
    layout->addWidget(m_name);
    layout->addSpacing(8);

    // Builds one centred row: equal stretches on both sides keep caption and value together in the
    // middle. The label pointers are assigned through references, so the members are set for
    // retranslate() and setText(). It captures the local layout by reference, so it is only valid
    // inside this constructor.
    auto row = [&](const char* captionName, QLabel*& caption, const char* valueName, QLabel*& value) {
        auto* r = new QHBoxLayout;
        r->setSpacing(4);
        caption = new QLabel(contentFrame());
        caption->setObjectName(QLatin1String(captionName));
        value = new QLabel(contentFrame());
        value->setObjectName(QLatin1String(valueName));
        for (QLabel* l : {caption, value})
            l->setStyleSheet(QLatin1String(kInfoStyle));
        r->addStretch(1);
        r->addWidget(caption);
        r->addWidget(value);
        r->addStretch(1);
        layout->addLayout(r);
    };
    row("label_3", m_versionCaption, "label_5", m_version);
    row("label_4", m_dateCaption, "labelDate", m_date);
    m_version->setText(Config::runningVersion());
    m_date->setText(QLatin1String(kReleaseDate));

    layout->addSpacing(18);
    m_checkUpdateBtn = new QPushButton(contentFrame());
    m_checkUpdateBtn->setObjectName(QStringLiteral("checkUpdateBtn"));
    m_checkUpdateBtn->setCursor(Qt::PointingHandCursor);
    m_checkUpdateBtn->setFlat(true);
    m_checkUpdateBtn->setStyleSheet(
        QStringLiteral("border: 0;\nbackground: transparent;\nfont-size: 14px;\nfont-family: Open Sans;\n\ncolor: #51B1F3;"));
    layout->addWidget(m_checkUpdateBtn, 0, Qt::AlignHCenter);

    // Not added to the layout: it floats over the content and resizeEvent() places it.
    m_closeBtn = new QPushButton(contentFrame());
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFlat(true);
    m_closeBtn->setFixedSize(24, 24);
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/close.png")));
    m_closeBtn->setStyleSheet(QStringLiteral("border: 0;\nbackground: transparent;"));
    m_closeBtn->setCursor(Qt::PointingHandCursor);

    // Must run before sizing, because the captions and button text are empty until now and their
    // width and height feed the size hint below.
    retranslate();
    // Width is fixed at 360 and height is at least 300. A hint of 280 gives 300, and a hint of 340
    // gives 340.
    contentFrame()->setFixedSize(360, qMax(300, layout->totalSizeHint().height()));
    fitToContent();
    setRadius(16);

    connect(m_closeBtn, &QPushButton::clicked, this, &AboutDialog::onCloseClicked);
    connect(m_checkUpdateBtn, &QPushButton::clicked, this, &AboutDialog::onCheckUpdateBtnClicked);
}

void AboutDialog::retranslate()
{
    m_versionCaption->setText(tr("Version:"));
    m_dateCaption->setText(tr("Updated: "));
    m_checkUpdateBtn->setText(tr("Check for Updates >"));
}

void AboutDialog::onCloseClicked()
{
    close();
}

void AboutDialog::onCheckUpdateBtnClicked()
{
    emit sCheckUpdate();
    // Set before close() so the flag is readable once exec() returns in the caller.
    m_checkUpdateRequested = true;
    close();
}

void AboutDialog::resizeEvent(QResizeEvent* event)
{
    BaseDialog::resizeEvent(event);
    // Kept in the top-right corner of the content, inside the shadow band.
    m_closeBtn->move(contentFrame()->width() - 16 - m_closeBtn->width(), 16);
    m_closeBtn->raise();
}

void AboutDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        QCoreApplication::processEvents();
    }
    BaseDialog::changeEvent(event);
}
