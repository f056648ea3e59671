#pragma once
#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include "jobs/JobSpec.h"

// The jobs of one Start over several files: the marks made on the first
// file carried to each other file by its upright frame size. A file that
// is not of the first one's kind (video or photo), cannot be read or has
// another picture shape is refused with its reason.
class QWidget;

class BatchSpecs
{
    Q_DECLARE_TR_FUNCTIONS(BatchSpecs)
public:
    struct Refusal {
        QString path;
        QString reason;
    };

    // `first` is the job the page made for the file on screen, paths set.
    BatchSpecs(const JobSpec& first, const QStringList& others);

    const QVector<JobSpec>& specs() const { return m_specs; }
    const QVector<Refusal>& refused() const { return m_refused; }
    // "name — reason" lines for the user, one per refused file.
    QString refusedText() const;

    // Names the refused files to the user in a message dialog; nothing
    // when none was refused.
    void tellRefused(QWidget* parent) const;

    // Fills in a job's output path (by the chosen output location) and its
    // lock paths for its source; `index` tells apart the files of a batch.
    static void placeFile(JobSpec& spec, int index);
    // The upright frame size of a file's picture; empty when unreadable.
    static QSize uprightSize(const QString& path, int videoStream = -1);

private:
    QVector<JobSpec> m_specs;
    QVector<Refusal> m_refused;
};
