#pragma once
#include <QPair>
#include <QVector>
#include <QWidget>

// Coloured bands over the position slider, one per time range of the
// selected removal areas. Lies over the slider and lets the mouse through.
class RangeBands : public QWidget
{
    Q_OBJECT
public:
    explicit RangeBands(QWidget* slider);

    // Ranges in seconds (a negative end: to the end of the video).
    void setRanges(const QVector<QPair<double, double>>& ranges, double durationSeconds);
    QVector<QPair<double, double>> ranges() const { return m_ranges; }
    // The band of a range in this widget's pixels.
    QRect bandRect(const QPair<double, double>& range) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QVector<QPair<double, double>> m_ranges;
    double m_duration = 0;
};
