#pragma once
#include <QColor>
#include <QGraphicsEffect>

// Blurred shadow on all four sides of a widget (the stock drop shadow only
// falls to one side).
class CustomShadowEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit CustomShadowEffect(QObject* parent = nullptr);

    QRectF boundingRectFor(const QRectF& rect) const override;

    void setDistance(qreal distance);
    qreal distance() const { return m_distance; }
    void setBlurRadius(qreal radius);
    qreal blurRadius() const { return m_blurRadius; }
    void setColor(const QColor& color);
    QColor color() const { return m_color; }

protected:
    void draw(QPainter* painter) override;

private:
    qreal m_distance = 4.0;
    qreal m_blurRadius = 10.0;
    QColor m_color = QColor(0, 0, 0, 80);
};

// Gives widget the application's light, soft all-round shadow.
void applySoftShadow(QWidget* widget);
