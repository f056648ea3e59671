/*
 * A checkable eye button that turns the preview on and off. Its tooltip explains the preview and,
 * while a percent is set, how far preparing the rebuilt areas has come. Both eye pictures are
 * drawn in code. retranslate() rebuilds the tooltip on a language change and after each
 * setPreparing().
 */
#include "PreviewToggle.h"

#include <QEvent>
#include <QStringList>
#include <QPainter>
#include <QPainterPath>

PreviewToggle::PreviewToggle(QWidget* parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("previewBtn"));
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(24, 20);
    setIconSize(QSize(20, 14));
    setStyleSheet(QStringLiteral("QPushButton { border: 0; padding: 0; min-height: 0; border-radius: 4px;"
                                 " background: transparent; }"
                                 "QPushButton:hover { background: #F0F3FA; }"
                                 "QPushButton:checked { background: #DCEBFD; }"));
    QIcon icon;
    // The pixmaps are drawn at 40×28, twice the 20×14 icon size; the Off state gets the crossed
    // eye in one colour and the On state the open eye in another.
    icon.addPixmap(eyeIcon(false, QColor(0x5C, 0x5C, 0x66)).pixmap(40, 28), QIcon::Normal, QIcon::Off);
    icon.addPixmap(eyeIcon(true, QColor(0x12, 0x8C, 0xF1)).pixmap(40, 28), QIcon::Normal, QIcon::On);
    setIcon(icon);
    retranslate();
}

void PreviewToggle::retranslate()
{
    // The preview rebuilds an area from the pictures already shown; the
    // saved video has the whole clip to work with.
    QStringList lines{tr("Preview result"),
                      tr("Areas not set to \"Blur (fast)\" are rebuilt from the pictures before this one."),
                      tr("The saved video also uses the pictures after it and studies the whole video.")};
    // A negative percent leaves the progress line out.
    if (m_preparing >= 0)
        lines << tr("Preparing the rebuilt areas: %1%").arg(m_preparing);
    setToolTip(lines.join(QLatin1Char('\n')));
    // The first line, "Preview result", also serves as the accessible name.
    setAccessibleName(lines.first());
}

void PreviewToggle::setPreparing(int percent)
{
    m_preparing = percent;
    retranslate();
}

void PreviewToggle::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QPushButton::changeEvent(event);
}

QIcon PreviewToggle::eyeIcon(bool open, const QColor& colour)
{
    QPixmap pm(40, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 3));
    QPainterPath lid;
    lid.moveTo(3, 14);
    // Two quadratic curves, through (20,-4) and (20,32), trace an almond outline from (3,14) to
    // (37,14) and back.
    lid.quadTo(20, -4, 37, 14);
    lid.quadTo(20, 32, 3, 14);
    p.drawPath(lid);
    p.setBrush(colour);
    // The open eye gets a pupil of radius 6; the closed one gets radius 4 plus a slash across it.
    p.drawEllipse(QPointF(20, 14), open ? 6 : 4, open ? 6 : 4);
    if (!open)
        p.drawLine(6, 25, 34, 3);
    p.end();
    return QIcon(pm);
}
