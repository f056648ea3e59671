/*
 * Runs one learning of a shared watermark on the global thread pool and hands the resulting bytes
 * back on the GUI thread. Each learn() cancels the one before through a shared stop flag, which
 * the delivery of the result also checks.
 */
#include "PhotoBatch.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include "PagesLog.h"
#include "jobs/ImageBlend.h"

bool PhotoBatch::worthLearning(const QStringList& files, bool unblendingArea)
{
    return unblendingArea && files.size() >= ImageBlend::kMinPhotos;
}

void PhotoBatch::learn(const QStringList& files, const QVector<QRect>& rects, QObject* owner,
    std::function<void(const QByteArray&)> ready)
{
    cancel();
    // Each learning gets a fresh flag shared with its worker, so setting an old flag stops only
    // its own run, and the flag outlives this object.
    m_stop = std::make_shared<std::atomic_bool>(false);
    const std::shared_ptr<std::atomic_bool> stop = m_stop;
    const QPointer<QObject> guard(owner);
    QThreadPool::globalInstance()->start([files, rects, stop, guard, ready] {
        QByteArray bytes = ImageBlend::estimate(files, rects, stop.get()).toBytes();
        // Bytes that don't read back as a blend are emptied, which is the "none found" answer.
        if (ImageBlend::fromBytes(bytes).isNull())
            bytes.clear();
        // The owner is looked at on the GUI thread only.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [bytes, stop, guard, ready] {
                if (!guard || *stop)
                    return;
                qCDebug(lcPages) << "[blend]" << (bytes.isEmpty() ? "none" : "learnt");
                ready(bytes);
            },
            Qt::QueuedConnection);
    });
}

void PhotoBatch::cancel()
{
    if (m_stop)
        *m_stop = true;
}
