/*
 * Lets the user pick the output quality, whether to keep the source's codec and whether to encode
 * on the graphics card, and stores each choice in Config as soon as it is made. showChoice() reads
 * the menu's checks and the button's text back from Config on build, on a language change, on each
 * menu opening and after each choice. Whether the card option shows depends on a search for a
 * graphics card that runs on its own thread once per process. Controls built before it answers
 * wait in a shared list and are refreshed when the answer arrives on the GUI thread.
 */
#include "OutputQualityControl.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QThread>
#include <QToolButton>
#include <QHBoxLayout>

#include "PagesLog.h"
#include "app/Config.h"
#include "app/DesktopUtils.h"
#include "platform/GraphicsEncoder.h"

namespace {

using Quality = EncodePlan::Quality;
// The menu lists the qualities in this order.
const Quality kQualities[] = {Quality::SameAsSource, Quality::Smaller, Quality::Lossless};

// The search for a graphics card, once per process. GUI thread only: the
// search thread hands its answer over through the event loop.
struct CardSearch {
    // When empty, the search uses GraphicsEncoder::find().
    OutputQualityControl::CardFinder finder;
    // Set when the thread is launched; answered is set when its result is stored, and
    // setCardFinder() resets both.
    bool started = false;
    bool answered = false;
    // Counts the searches, so the answer of one a test replaced is dropped.
    int generation = 0;
    // The device found; empty text means no card.
    QString device;
    // Controls that asked before the answer; the QPointer lets a destroyed one be skipped.
    QList<QPointer<OutputQualityControl>> waiting;
};

// A function-local static, made on first use and shared by every control.
CardSearch& cardSearch()
{
    static CardSearch search;
    return search;
}

QString qualityText(Quality q)
{
    switch (q) {
    case Quality::SameAsSource: return OutputQualityControl::tr("Same as source");
    case Quality::Smaller: return OutputQualityControl::tr("Smaller file");
    case Quality::Lossless: return OutputQualityControl::tr("Lossless");
    }
    // Reached only for a value outside the three cases, giving empty text.
    return QString();
}

QString qualityTip(Quality q)
{
    switch (q) {
    case Quality::SameAsSource: return OutputQualityControl::tr("Looks like the original, at about its size.");
    case Quality::Smaller: return OutputQualityControl::tr("A smaller file; fine detail may soften.");
    case Quality::Lossless: return OutputQualityControl::tr("Every pixel kept, for editing; very large.");
    }
    return QString();
}

}  // namespace

OutputQualityControl::OutputQualityControl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("qualityWd"));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("qualityTitle"));
    m_title->setStyleSheet(QStringLiteral("font-size: 12px; font-family: Open Sans; color: #5C5C66;"));
    line->addWidget(m_title);

    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("qualityBtn"));
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_button->setFixedHeight(24);
    m_button->setStyleSheet(QStringLiteral(
        "QToolButton { font-size: 12px; font-family: Open Sans; color: #333333; background: #FFFFFF;"
        " border: 1px solid #D9D9E0; border-radius: 4px; padding: 0 18px 0 8px; }"
        "QToolButton:hover { border-color: #128CF1; }"
        "QToolButton::menu-indicator { subcontrol-position: right center; right: 5px; }"));
    line->addWidget(m_button);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("qualityMenu"));
    m_menu->setToolTipsVisible(true);
    m_qualities = new QActionGroup(this);
    for (Quality q : kQualities) {
        // Texts come from retranslate(); the data holds the quality that showChoice() and
        // retranslate() read back.
        QAction* action = m_menu->addAction(QString());
        action->setCheckable(true);
        action->setData(int(q));
        m_qualities->addAction(action);
        // Connected to triggered, which setChecked() does not emit, so showChoice() setting the
        // checks stores nothing.
        connect(action, &QAction::triggered, this, [this, q] { choose(q); });
    }
    m_menu->addSeparator();
    m_keepCodec = m_menu->addAction(QString());
    m_keepCodec->setObjectName(QStringLiteral("keepCodecAction"));
    m_keepCodec->setCheckable(true);
    connect(m_keepCodec, &QAction::toggled, this, [](bool on) { Config::instance()->setKeepSourceCodec(on); });
    m_useCard = m_menu->addAction(QString());
    m_useCard->setObjectName(QStringLiteral("useCardAction"));
    m_useCard->setCheckable(true);
    // Hidden until the card search finds a device; showChoice() sets its visibility.
    m_useCard->setVisible(false);
    connect(m_useCard, &QAction::toggled, this, [](bool on) { Config::instance()->setUseGraphicsCard(on); });
    m_button->setMenu(m_menu);
    // The settings may have changed in another page's bar since.
    connect(m_menu, &QMenu::aboutToShow, this, &OutputQualityControl::showChoice);

    retranslate();
    showChoice();
    // A control built after the answer shows the card option at once; earlier ones wait for the
    // answer.
    searchCard();
}

void OutputQualityControl::retranslate()
{
    m_title->setText(tr("Output quality:"));
    const QList<QAction*> actions = m_qualities->actions();
    for (QAction* action : actions) {
        const auto q = Quality(action->data().toInt());
        action->setText(qualityText(q));
        action->setToolTip(qualityTip(q));
    }
    m_keepCodec->setText(tr("Keep the source's codec"));
    m_keepCodec->setToolTip(tr("HEVC videos stay HEVC; others are unaffected."));
    m_useCard->setText(tr("Use the graphics card"));
    m_useCard->setToolTip(tr("Faster, on this computer's graphics card."));
    showChoice();
}

void OutputQualityControl::showChoice()
{
    // Every check is rebuilt from Config, so choices made by another control show here too.
    Config* config = Config::instance();
    const Quality current = config->outputQuality();
    for (QAction* action : m_qualities->actions())
        action->setChecked(Quality(action->data().toInt()) == current);
    // Signals are blocked while the checks are set; otherwise toggled would write the same value
    // back to Config.
    const QSignalBlocker keepBlock(m_keepCodec);
    m_keepCodec->setChecked(config->keepSourceCodec());
    const QSignalBlocker cardBlock(m_useCard);
    m_useCard->setChecked(config->useGraphicsCard());
    // Stays hidden until the search has answered with a device.
    m_useCard->setVisible(cardFound());
    m_button->setText(qualityText(current));
    m_button->setToolTip(htmlTip(qualityTip(current)));
}

void OutputQualityControl::choose(Quality quality)
{
    // The choice is stored first, and then the view is rebuilt from Config.
    Config::instance()->setOutputQuality(quality);
    showChoice();
}

void OutputQualityControl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

bool OutputQualityControl::cardFound()
{
    // False before the answer and also when the answer is empty text.
    return cardSearch().answered && !cardSearch().device.isEmpty();
}

bool OutputQualityControl::cardSearchDone()
{
    return cardSearch().answered;
}

void OutputQualityControl::setCardFinder(const CardFinder& finder)
{
    // Bumping the generation makes a thread that is still running drop its answer; clearing
    // started lets the next control launch a new search with this finder.
    cardSearch().finder = finder;
    ++cardSearch().generation;
    cardSearch().started = false;
    cardSearch().answered = false;
    cardSearch().device.clear();
}

void OutputQualityControl::searchCard()
{
    CardSearch& search = cardSearch();
    // Already answered: there is nothing to wait for.
    if (search.answered) {
        showChoice();
        return;
    }
    // Every control waits for the answer, but only the first one launches the thread.
    search.waiting << this;
    if (search.started)
        return;
    search.started = true;
    // An empty finder falls back to GraphicsEncoder::find().
    const CardFinder finder = search.finder ? search.finder : CardFinder([] { return GraphicsEncoder::find(); });
    // The test encode takes up to seconds: off the GUI thread.
    const int generation = search.generation;
    QThread* thread = QThread::create([finder, generation] {
        const QString device = finder();
        // Posted to the application object, which lives on the GUI thread, so the shared state is
        // only changed there; called from another thread, the functor runs queued.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [device, generation] {
            CardSearch& s = cardSearch();
            if (s.generation != generation)
                return;
            s.answered = true;
            s.device = device;
            qCDebug(lcPages) << "[card]" << (device.isEmpty() ? QStringLiteral("none") : device);
            // The waiting list is emptied before the controls are refreshed; destroyed controls
            // read null and are skipped.
            const auto waiting = s.waiting;
            s.waiting.clear();
            for (const QPointer<OutputQualityControl>& control : waiting)
                if (control)
                    control->showChoice();
        });
    });
    // The thread deletes itself once its function returns.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}
