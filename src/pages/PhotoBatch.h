#pragma once
#include <QHash>
#include <QRect>
#include <QSize>
#include <QStringList>

// The photos of one Start: boxes are marked on the first and carried to
// each of the others scaled by its size, as they would sit on it had it
// been shown. GUI thread.
class PhotoBatch
{
public:
    void setFiles(const QStringList& paths);
    void clear() { setFiles({}); }
    const QStringList& files() const { return m_files; }
    bool isEmpty() const { return m_files.isEmpty(); }
    // The first photo's size, upright.
    QSize firstSize() const { return m_firstSize; }

    // `rect` from the first photo onto the photo at `path`.
    QRect mapRect(const QRect& rect, const QString& path);

    // A photo's size as it is seen (its orientation applied); read from the
    // header, remembered per file.
    QSize uprightSize(const QString& path);

private:
    QStringList m_files;
    QSize m_firstSize;
    QHash<QString, QSize> m_sizes;
};
