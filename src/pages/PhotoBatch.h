#pragma once
#include <QByteArray>
#include <QRect>
#include <QStringList>
#include <QVector>
#include <atomic>
#include <functional>
#include <memory>

class QObject;

// What the photos of one Start share, learnt before their jobs are made: a
// see-through watermark under the removal areas (ImageBlend), taken out of
// each photo far better than inpainting one photo alone can. The learning
// runs on a worker of the global thread pool; the rest is GUI thread.
class PhotoBatch
{
public:
    ~PhotoBatch() { cancel(); }

    // Whether learning pays: enough photos and an area whose fill unblends.
    static bool worthLearning(const QStringList& files, bool unblendingArea);
    // Learns the watermark under `rects` (pixels of the first photo) from
    // `files`, then calls `ready` on the GUI thread with the ImageBlend
    // bytes, empty when none was found. Never calls it after cancel() or a
    // newer learn(), nor once `owner` is gone.
    void learn(const QStringList& files, const QVector<QRect>& rects, QObject* owner,
        std::function<void(const QByteArray&)> ready);
    void cancel();

private:
    // Set by the GUI thread to stop the learning; read by its worker.
    std::shared_ptr<std::atomic_bool> m_stop;
};
