/*
 * Shows one job of a JobQueue as a row with its file name, state, progress bar, time-left clock
 * and the buttons that suit its state. The widget keeps only the queue and the job's id, and it
 * looks up the job's current row by id on each read, so it still works as rows move and does
 * nothing once the job or the queue is gone. refresh() reads the state, progress, spec and result
 * and sets what is visible. retranslate() sets the texts and fixes the widths of the state, time
 * and button columns, so every row lines up with the others.
 */
#include "JobRowWidget.h"

#include <QEvent>

#include <algorithm>
#include <iterator>

#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "TimeLeftLabel.h"
#include "base/TimeLeftEstimate.h"
#include "app/DesktopUtils.h"
#include "jobs/JobQueue.h"
#include "uikit/MessageDialog.h"

namespace {

// Linear scan for the model row whose IdRole equals the id; -1 when no row has it.
int rowOf(const JobQueue* queue, int id)
{
    for (int row = 0; row < queue->rowCount(); ++row)
        if (queue->data(queue->index(row), JobQueue::IdRole).toInt() == id)
            return row;
    return -1;
}

// Spacing between action buttons; retranslate() adds the same value between buttons when it sums a
// set's width, so the two must agree.
constexpr int kActionSpacing = 6;

const char* const kButtonStyle =
    "QPushButton { font-size: 12px; font-family: Open Sans; color: #128CF1; background: transparent;"
    " border: 1px solid #128CF1; border-radius: 11px; padding: 0 10px; }"
    "QPushButton:hover { background: #EBF7FF; }";

}  // namespace

JobRowWidget::JobRowWidget(JobQueue* queue, int id, QWidget* parent)
    : QWidget(parent), m_queue(queue), m_id(id)
{
    setObjectName(QStringLiteral("jobRow%1").arg(id));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 2, 0, 2);
    line->setSpacing(10);
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("fileLabel"));
    m_name->setStyleSheet(QStringLiteral("font-size: 13px; font-family: Open Sans; color: #333333;"));
    m_name->setMinimumWidth(120);
    // The Ignored horizontal policy keeps a long name from widening the row; the minimum width and
    // stretch factor 3 set its share, and showName() elides the text to whatever width it gets.
    m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    line->addWidget(m_name, 3);
    // The filter sees the label's resizes, so the name is elided again for each new width.
    m_name->installEventFilter(this);
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("stateLabel"));
    m_state->setStyleSheet(QStringLiteral("font-size: 12px; font-family: Open Sans; color: #5C5C66;"));
    line->addWidget(m_state);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("rowProgress"));
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(6);
    m_bar->setStyleSheet(QStringLiteral("QProgressBar { background: #E6E6EB; border: none; border-radius: 3px; }"
                                        "QProgressBar::chunk { background: #128CF1; border-radius: 3px; }"));
    // The bar keeps its space while hidden, so the columns after it stay where they are on rows
    // that show no bar.
    QSizePolicy keep = m_bar->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_bar->setSizePolicy(keep);
    line->addWidget(m_bar, 2);
    m_timeLeft = new TimeLeftLabel(this);
    line->addWidget(m_timeLeft);
    // The buttons sit right-aligned in a column as wide as the widest set of
    // them, so the columns before it line up from row to row.
    m_actions = new QWidget(this);
    auto* actions = new QHBoxLayout(m_actions);
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(kActionSpacing);
    actions->addStretch(1);
    line->addWidget(m_actions);
    // Buttons are added after the stretch in this order, so the visible ones sit at the right.
    m_cancel = addButton("cancelJobBtn");
    m_retry = addButton("retryJobBtn");
    m_open = addButton("openJobBtn");
    m_folder = addButton("folderJobBtn");
    m_remove = addButton("removeJobBtn");
    // The queue may be gone by the time of a click; the QPointer then reads null and the click
    // does nothing.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_queue)
            m_queue->cancel(m_id);
    });
    connect(m_retry, &QPushButton::clicked, this, [this] {
        if (m_queue)
            m_queue->retry(m_id);
    });
    connect(m_remove, &QPushButton::clicked, this, [this] {
        if (m_queue)
            m_queue->remove(m_id);
    });
    connect(m_open, &QPushButton::clicked, this, &JobRowWidget::openResult);
    connect(m_folder, &QPushButton::clicked, this, [this] { showInFolder(outputPath()); });
    retranslate();
    // retranslate() runs first so the buttons have text; refresh() then reads the job and calls
    // retranslate() again with its state.
    refresh();
}

QPushButton* JobRowWidget::addButton(const char* name)
{
    auto* button = new QPushButton(m_actions);
    button->setObjectName(QLatin1String(name));
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(22);
    button->setStyleSheet(QLatin1String(kButtonStyle));
    m_actions->layout()->addWidget(button);
    return button;
}

QString JobRowWidget::outputPath() const
{
    // Empty when the queue is gone or no longer has the job.
    const int row = m_queue ? rowOf(m_queue, m_id) : -1;
    if (row < 0)
        return QString();
    return m_queue->data(m_queue->index(row), JobQueue::ResultRole).value<JobResult>().outputPath;
}

void JobRowWidget::openResult()
{
    const QString path = outputPath();
    if (openWithDefaultApp(path))
        return;
    // Nothing would happen otherwise: say so, and offer the folder.
    MessageDialog offer(MessageDialog::NoOpener, this, path);
    // Accepting the dialog shows the file in its folder; rejecting it does nothing more.
    if (offer.exec() == QDialog::Accepted)
        showInFolder(path);
}

void JobRowWidget::refresh()
{
    // Nothing changes while the job is missing from the queue; the panel deletes such rows on its
    // next rebuild.
    const int row = m_queue ? rowOf(m_queue, m_id) : -1;
    if (row < 0)
        return;
    const QModelIndex at = m_queue->index(row);
    const auto state = JobState(m_queue->data(at, JobQueue::StateRole).toInt());
    // Progress is clamped to 0–100, the bar's range.
    const int percent = qBound(0, m_queue->data(at, JobQueue::ProgressRole).toInt(), 100);
    const JobSpec spec = m_queue->data(at, JobQueue::SpecRole).value<JobSpec>();
    const JobResult result = m_queue->data(at, JobQueue::ResultRole).value<JobResult>();

    m_fullName = QFileInfo(spec.sourcePath).fileName();
    showName();
    m_name->setToolTip(htmlTip(spec.title().toHtmlEscaped()));
    const bool running = state == JobState::Running;
    // The clock starts only on the change into Running and stops only on the change out of it,
    // tracked by m_clockRunning, so repeated refreshes during a run don't restart it.
    if (running && !m_clockRunning)
        m_timeLeft->start();
    if (!running && m_clockRunning)
        m_timeLeft->stop();
    m_clockRunning = running;
    if (running)
        m_timeLeft->setProgress(percent);
    // The bar shows empty while waiting and at the progress while running; in any other state it
    // is hidden but keeps its space.
    m_bar->setVisible(state == JobState::Waiting || running);
    m_bar->setValue(running ? percent : 0);
    // A failed job with a reason shows that reason as the state's tooltip; every other case clears
    // the tooltip.
    m_state->setToolTip(state == JobState::Failed && !result.reason.isEmpty() ? htmlTip(result.reason.toHtmlEscaped())
                                                                                : QString());
    // Waiting or Running show Cancel; Failed or Cancelled show Retry and Remove; Succeeded shows
    // Open, Show in folder and Remove.
    const bool active = state == JobState::Waiting || running;
    m_cancel->setVisible(active);
    m_retry->setVisible(state == JobState::Failed || state == JobState::Cancelled);
    m_open->setVisible(state == JobState::Succeeded);
    m_folder->setVisible(state == JobState::Succeeded);
    m_remove->setVisible(!active);
    // Kept so that retranslate() can show the state again on a language change without reading the
    // model.
    m_shownState = state;
    retranslate();
}

void JobRowWidget::retranslate()
{
    // Indexed by the state's integer value, so these texts follow the order of JobState's values.
    const QString states[] = {tr("Waiting"), tr("Processing"), tr("Done"), tr("Failed"), tr("Cancelled")};
    m_state->setText(states[int(m_shownState)]);
    // Columns as wide as their longest text in this language, so the bars
    // of all rows line up.
    m_state->ensurePolished();
    m_timeLeft->ensurePolished();
    const QFontMetrics metrics(m_state->font());
    int widest = 0;
    for (const QString& text : states)
        widest = qMax(widest, metrics.horizontalAdvance(text));
    // Fixed at the widest of the five texts plus 4 pixels, so the state column has one width
    // whatever the state.
    m_state->setFixedWidth(widest + 4);
    // Fixed at the width of the text for 750 plus 8 pixels, so the time column keeps one width as
    // its text changes.
    m_timeLeft->setFixedWidth(QFontMetrics(m_timeLeft->font()).horizontalAdvance(TimeLeftEstimate::textFor(750)) + 8);
    m_cancel->setText(tr("Cancel"));
    m_retry->setText(tr("Retry"));
    m_open->setText(tr("Open"));
    m_folder->setText(tr("Show in folder"));
    m_remove->setText(tr("Remove"));
    auto width = [](QPushButton* b) {
        b->ensurePolished();
        return b->sizeHint().width();
    };
    // The three button sets that refresh() can show together. With Cancel 60, Retry 50, Remove 64,
    // Open 48, Show in folder 100 and spacing 6, they come to 60, 120 and 224, so the column is
    // 224 wide.
    const int sets[] = {width(m_cancel), width(m_retry) + kActionSpacing + width(m_remove),
                        width(m_open) + kActionSpacing + width(m_folder) + kActionSpacing + width(m_remove)};
    m_actions->setFixedWidth(*std::max_element(std::begin(sets), std::end(sets)));
}

void JobRowWidget::showName()
{
    // A long name is shortened in the middle; the tooltip has the whole job.
    m_name->setText(m_name->fontMetrics().elidedText(m_fullName, Qt::ElideMiddle, m_name->width()));
}

bool JobRowWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_name && event->type() == QEvent::Resize)
        showName();
    // The event goes on to the label, which still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void JobRowWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
