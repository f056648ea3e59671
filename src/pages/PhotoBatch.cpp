#include "PhotoBatch.h"

#include <QImageReader>
#include <cmath>

void PhotoBatch::setFiles(const QStringList& paths)
{
    m_files = paths;
    m_sizes.clear();
    m_firstSize = paths.isEmpty() ? QSize() : uprightSize(paths.first());
}

QSize PhotoBatch::uprightSize(const QString& path)
{
    auto it = m_sizes.constFind(path);
    if (it != m_sizes.constEnd())
        return *it;
    QImageReader reader(path);
    QSize size = reader.size();
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    m_sizes.insert(path, size);
    return size;
}

QRect PhotoBatch::mapRect(const QRect& rect, const QString& path)
{
    const QSize to = uprightSize(path);
    if (m_firstSize.isEmpty() || to.isEmpty() || to == m_firstSize)
        return rect;
    const double sx = double(to.width()) / m_firstSize.width();
    const double sy = double(to.height()) / m_firstSize.height();
    const int left = int(std::lround(rect.x() * sx)), top = int(std::lround(rect.y() * sy));
    const int right = int(std::lround((rect.x() + rect.width()) * sx));
    const int bottom = int(std::lround((rect.y() + rect.height()) * sy));
    return QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
}
