/*
 * Paints the range bands on a transparent child of the slider that follows its size through an
 * event filter. setRanges stores the ranges and shows the widget only when there is something to
 * draw.
 */
#include "RangeBands.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace {
// The slider's handle is this wide; the groove runs between its centres.
constexpr int kHandle = 12;
// Band height in pixels, drawn along the slider's bottom edge.
constexpr int kBand = 4;
}  // namespace

RangeBands::RangeBands(QWidget* slider) : QWidget(slider)
{
    setObjectName(QStringLiteral("rangeBands"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(slider->rect());
    // Resizes of the slider reach eventFilter, which keeps this widget covering it.
    slider->installEventFilter(this);
    hide();
}

void RangeBands::setRanges(const QVector<QPair<double, double>>& ranges, double duration)
{
    m_ranges = ranges;
    m_duration = duration;
    // Hidden without ranges or before a duration is known.
    setVisible(!m_ranges.isEmpty() && m_duration > 0);
    raise();
    update();
}

QRect RangeBands::bandRect(const QPair<double, double>& range) const
{
    if (m_duration <= 0)
        return QRect();
    const int left = kHandle / 2;
    // For example, width 212 gives left 6 and span 200. The range 30..60 of 120 s then spans x0 =
    // 56 to x1 = 106.
    const int span = std::max(1, width() - kHandle);
    // A negative end runs the band to the end of the video.
    const double end = range.second < 0 ? m_duration : std::min(range.second, m_duration);
    const int x0 = left + int(span * std::clamp(range.first / m_duration, 0.0, 1.0));
    const int x1 = left + int(span * std::clamp(end / m_duration, 0.0, 1.0));
    // At least 2 px wide, so a very short range stays visible.
    return QRect(x0, height() - kBand, std::max(2, x1 - x0), kBand);
}

bool RangeBands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void RangeBands::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Bands of overlapping ranges stay apart by their colour.
    static const QColor colours[] = {QColor(255, 140, 0), QColor(46, 180, 90), QColor(170, 70, 220),
                                     QColor(230, 60, 60)};
    int i = 0;
    for (const auto& r : m_ranges)
        p.fillRect(bandRect(r), colours[i++ % 4]);
}
