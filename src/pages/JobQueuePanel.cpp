/*
 * Shows the jobs of a JobQueue model as a scrolling list of JobRowWidget rows, under a title, a
 * count of ended jobs and a Hide button. The constructor lays out the widgets and connects the
 * model's signals to the panel. Inserted, removed or reset rows call rebuild(), which reuses,
 * creates, deletes and reorders row widgets to match the model. Changed data calls refreshRows(),
 * which asks only the matching widgets to read their rows again. Both end in retranslate(), which
 * also recounts the summary, so the count follows every model change.
 */
#include "JobQueuePanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "JobRowWidget.h"
#include "app/DesktopUtils.h"
#include "jobs/JobQueue.h"

JobQueuePanel::JobQueuePanel(JobQueue* queue, QWidget* parent) : QWidget(parent), m_queue(queue)
{
    setObjectName(QStringLiteral("queuePanel"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("QWidget#queuePanel { background: #FFFFFF; border-top: 1px solid #E6E6EB; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 8, 24, 8);
    column->setSpacing(6);

    auto* head = new QHBoxLayout;
    head->setSpacing(12);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("queueTitle"));
    m_title->setStyleSheet(QStringLiteral("font-size: 14px; font-family: Open Sans; font-weight: 600; color: #333333;"));
    head->addWidget(m_title);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("queueSummary"));
    m_summary->setStyleSheet(QStringLiteral("font-size: 12px; font-family: Open Sans; color: #5C5C66;"));
    head->addWidget(m_summary);
    head->addStretch(1);
    m_hide = new QPushButton(this);
    m_hide->setObjectName(QStringLiteral("hideQueueBtn"));
    m_hide->setCursor(Qt::PointingHandCursor);
    m_hide->setStyleSheet(QStringLiteral("QPushButton { font-size: 12px; font-family: Open Sans; color: #5C5C66;"
                                         " border: none; background: transparent; }"
                                         "QPushButton:hover { color: #128CF1; }"));
    // The panel hides itself before emitting, so anything connected to sHide already finds it
    // hidden.
    connect(m_hide, &QPushButton::clicked, this, [this] {
        hide();
        emit sHide();
    });
    head->addWidget(m_hide);
    column->addLayout(head);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("queueScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    auto* list = new QWidget(scroll);
    list->setObjectName(QStringLiteral("queueList"));
    list->setAttribute(Qt::WA_StyledBackground, true);
    list->setStyleSheet(QStringLiteral("QWidget#queueList { background: #FFFFFF; }"));
    // The rows live in their own widget inside the scroll area; the trailing stretch keeps them
    // packed at the top, and rebuild() inserts each row ahead of it.
    m_rows = new QVBoxLayout(list);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(4);
    m_rows->addStretch(1);
    scroll->setWidget(list);
    // Room for about four rows; more scroll.
    scroll->setMaximumHeight(4 * 30);
    column->addWidget(scroll);

    connect(queue, &QAbstractItemModel::rowsInserted, this, &JobQueuePanel::rebuild);
    connect(queue, &QAbstractItemModel::rowsRemoved, this, &JobQueuePanel::rebuild);
    connect(queue, &QAbstractItemModel::modelReset, this, &JobQueuePanel::rebuild);
    // Only rows from..to changed, so only those widgets read the model again, with no rebuild.
    connect(queue, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) { refreshRows(from.row(), to.row()); });
    retranslate();
    rebuild();
}

// Linear search of the current widgets by job id; returns null for an id that has no widget, for
// example after rebuild() dropped it.
JobRowWidget* JobQueuePanel::rowOf(int id) const
{
    for (JobRowWidget* row : m_rowWidgets)
        if (row->id() == id)
            return row;
    return nullptr;
}

void JobQueuePanel::rebuild()
{
    // The queue is held by a QPointer, which reads null once the queue is destroyed, and then
    // nothing is rebuilt.
    if (!m_queue)
        return;
    // Rows keep their widget (and its time-left clock) while their job stays.
    QList<JobRowWidget*> kept;
    // Walks the model in row order, keeping the existing widget for each job's id or making a new
    // one under the list widget. Example: widgets for ids 3 and 4 and model ids 3 and 5 give 3
    // reused, 5 new and 4 dropped below.
    for (int row = 0; row < m_queue->rowCount(); ++row) {
        const int id = m_queue->data(m_queue->index(row), JobQueue::IdRole).toInt();
        JobRowWidget* widget = rowOf(id);
        if (!widget)
            widget = new JobRowWidget(m_queue, id, m_rows->parentWidget());
        kept << widget;
    }
    // Widgets whose job has left the model are scheduled for deletion through the event loop.
    for (JobRowWidget* old : qAsConst(m_rowWidgets))
        if (!kept.contains(old))
            old->deleteLater();
    m_rowWidgets = kept;
    // Removing and reinserting each widget at index i puts the layout in model order, ahead of the
    // stretch; show() is needed because a child added to a parent that is already shown stays
    // hidden until it is shown.
    for (int i = 0; i < kept.size(); ++i) {
        m_rows->removeWidget(kept[i]);
        m_rows->insertWidget(i, kept[i]);
        kept[i]->show();
    }
    retranslate();
}

void JobQueuePanel::refreshRows(int first, int last)
{
    // Model row numbers index m_rowWidgets directly because rebuild() keeps both in the same
    // order; the bounds skip rows that have no widget.
    for (int row = qMax(0, first); row <= last && row < m_rowWidgets.size(); ++row)
        m_rowWidgets[row]->refresh();
    // A state change can move a job into or out of the ended count, so the summary is redone.
    retranslate();
}

void JobQueuePanel::retranslate()
{
    m_title->setText(tr("Queue"));
    m_hide->setText(tr("Hide"));
    if (!m_queue)
        return;
    // A job counts as ended in any state other than Waiting or Running; one done, one failed, one
    // running and one waiting give "2 of 4 ended".
    int ended = 0;
    for (int row = 0; row < m_queue->rowCount(); ++row) {
        const auto state = JobState(m_queue->data(m_queue->index(row), JobQueue::StateRole).toInt());
        ended += state != JobState::Waiting && state != JobState::Running;
    }
    m_summary->setText(tr("%1 of %2 ended").arg(ended).arg(m_queue->rowCount()));
}

void JobQueuePanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
