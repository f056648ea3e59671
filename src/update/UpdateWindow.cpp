/*
 * Builds the shared update window frame and its widget factories. The constructor lays out a title
 * row, a stretching body and a right-aligned button row. The add helpers create styled widgets in
 * the content frame and append them to the body or button row; makeProgressBar leaves placement to
 * the caller. Subclasses call finish() at the end of each retranslate() so the fixed size follows
 * the current texts. The language-change event reruns retranslate().
 */
#include "UpdateWindow.h"

#include "uikit/StdLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
QString buttonStyle(bool primary)
{
    if (primary)
        return QStringLiteral("QLabel\n{\nbackground: #128CF1;\nborder: none;\nborder-radius: 16px;\n"
                              "font-size: 14px;\nfont-family: Open Sans;\ncolor: #FFFFFF;\n"
                              "padding: 0 18px;\n}\nQLabel:hover\n{\nbackground: rgba(18, 140, 241, 0.8);\n}");
    // The outlined style keeps the same height, radius and padding as the filled one, so both
    // kinds line up in the row and differ only in colours.
    return QStringLiteral("QLabel\n{\nbackground: #FFFFFF;\nborder: 1px solid #C5C5C5;\nborder-radius: 16px;\n"
                          "font-size: 14px;\nfont-family: Open Sans;\ncolor: #333333;\n"
                          "padding: 0 18px;\n}\nQLabel:hover\n{\nborder-color: #128CF1;\ncolor: #128CF1;\n}");
}
}  // namespace

UpdateWindow::UpdateWindow(QWidget* parent) : BaseDialog(parent, true)
{
    setTitleVisible(false);
    setMovable(true);
    // With the caption hidden, a title height larger than the window makes
    // the whole window the area that drags it.
    setTitleHeight(4000);
    setRadius(8);

    auto* outer = new QVBoxLayout(contentFrame());
    // The right margin is 14 here, but the body and button row add 10 of their own, so their
    // content ends 24 from the right edge and matches the left margin of 24; the close button
    // alone sits 14 from the edge.
    outer->setContentsMargins(24, 14, 14, 22);
    outer->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    m_title = new QLabel(contentFrame());
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_title->setStyleSheet(QStringLiteral("font-size: 16px;\nfont-family: Open Sans Semibold;\n"
                                          "font-weight: 600;\ncolor: #000000;"));
    m_close = new QPushButton(contentFrame());
    m_close->setObjectName(QStringLiteral("closeBtn"));
    m_close->setFixedSize(24, 24);
    m_close->setIcon(QIcon(QStringLiteral(":/image/close.png")));
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setStyleSheet(QStringLiteral("QPushButton\n{\nborder: none;\nbackground: transparent;\n}\n"
                                          "QPushButton:hover\n{\nbackground: #E9ECF1;\nborder-radius: 4px;\n}"));
    header->addWidget(m_title, 1);
    // AlignTop keeps the close button at the top when the title wraps onto several lines.
    header->addWidget(m_close, 0, Qt::AlignTop);
    outer->addLayout(header);
    outer->addSpacing(14);

    m_body = new QVBoxLayout;
    m_body->setContentsMargins(0, 0, 10, 0);
    m_body->setSpacing(10);
    outer->addLayout(m_body, 1);
    outer->addSpacing(20);

    m_buttons = new QHBoxLayout;
    m_buttons->setContentsMargins(0, 0, 10, 0);
    m_buttons->setSpacing(12);
    // The stretch goes in before any button, so buttons added later by addButton() gather at the
    // right end in the order they are added.
    m_buttons->addStretch(1);
    outer->addLayout(m_buttons);
}

StdLabel* UpdateWindow::addButton(const char* objectName, bool primary)
{
    // A StdLabel, not a push button, so the label style sheet draws it; clicks come through its
    // sClicked signal.
    auto* b = new StdLabel(contentFrame());
    b->setObjectName(QLatin1String(objectName));
    b->setAlignment(Qt::AlignCenter);
    b->setFixedHeight(32);
    b->setMinimumWidth(96);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(buttonStyle(primary));
    m_buttons->addWidget(b);
    return b;
}

QLabel* UpdateWindow::addText(const char* objectName, int pixelSize, const char* color)
{
    auto* l = new QLabel(contentFrame());
    l->setObjectName(QLatin1String(objectName));
    l->setWordWrap(true);
    // For example addText("label", 14, "#333333") gives "font-size: 14px; ... color: #333333;".
    l->setStyleSheet(QStringLiteral("font-size: %1px;\nfont-family: Open Sans;\ncolor: %2;")
                         .arg(pixelSize)
                         .arg(QLatin1String(color)));
    m_body->addWidget(l);
    return l;
}

QTextBrowser* UpdateWindow::addNotes(const char* objectName)
{
    auto* t = new QTextBrowser(contentFrame());
    t->setObjectName(QLatin1String(objectName));
    // Links in the notes are not followed, so clicking one never replaces the shown text.
    t->setOpenLinks(false);
    t->setFocusPolicy(Qt::NoFocus);
    // The fixed height of 96 keeps long notes from growing the window; they scroll inside the
    // browser instead.
    t->setFixedHeight(96);
    t->setStyleSheet(QStringLiteral("QTextBrowser\n{\nbackground: #F7F9FC;\nborder: 1px solid #E9ECF1;\n"
                                    "border-radius: 6px;\npadding: 6px 8px;\nfont-size: 13px;\n"
                                    "font-family: Open Sans;\ncolor: #585858;\n}"));
    m_body->addWidget(t);
    return t;
}

QProgressBar* UpdateWindow::makeProgressBar(const char* objectName)
{
    // Created without adding it to any layout; the caller places it, as UpgradeChecking does with
    // body()->addWidget.
    auto* p = new QProgressBar(contentFrame());
    p->setObjectName(QLatin1String(objectName));
    p->setRange(0, 100);
    p->setValue(0);
    p->setTextVisible(false);
    p->setFixedHeight(8);
    p->setStyleSheet(QStringLiteral("QProgressBar\n{\nbackground: #E9ECF1;\nborder: none;\n"
                                    "border-radius: 4px;\n}\nQProgressBar::chunk\n{\n"
                                    "background: #128CF1;\nborder-radius: 4px;\n}"));
    return p;
}

void UpdateWindow::finish(int width)
{
    // Word-wrapped texts make the height depend on the width; measure them
    // in the fonts their style sheets give.
    ensurePolished();
    // Texts set just now reach the sizes of nested layouts only through
    // posted events; take them in before measuring.
    for (QWidget* w : contentFrame()->findChildren<QWidget*>()) {
        if (QLayout* nested = w->layout()) {
            nested->invalidate();
            w->updateGeometry();
        }
    }
    QLayout* layout = contentFrame()->layout();
    layout->invalidate();
    layout->activate();
    // Word-wrapped labels give the layout a height-for-width. For width 400 a long text wrapping
    // to two lines yields a taller height than its one-line size hint would.
    const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                   : layout->totalSizeHint().height();
    // Fixing the content size pins both dimensions, so later text changes do not resize the window
    // until finish() runs again.
    contentFrame()->setFixedSize(width, height);
    fitToContent();
}

void UpdateWindow::changeEvent(QEvent* event)
{
    // Texts are reset before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    BaseDialog::changeEvent(event);
}
