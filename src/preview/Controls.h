#pragma once
#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

// Carries watermark-box property changes between the property panels, the
// boxes and the addition page. Holds no state: every change is tagged with
// the box number and each listener picks out its own. GUI thread only.
class Controls : public QObject
{
    Q_OBJECT
public:
    static Controls* instance();

    void widgetDelete();
    void widgetValue(int nId, int nType, double fScaled, int nOpacity);
    void textValueChange(int nId, QString text, QFont font, int nFontSize, QColor color, int nOpacity);
    void opacity(int nId, int nOpacity);
    void scaled(int nId, int nScaled);
    void text(int nId, QString text);
    void font(int nId, QFont font);
    void fontSize(int nId, int nFontSize);
    void fontColor(int nId, QColor color);

signals:
    void sWidgetDelete();
    void sWidgetValue(int nId, int nType, double fScaled, int nOpacity);
    void sTextValueChange(int nId, QString text, QFont font, int nFontSize, QColor color, int nOpacity);
    void sOpacity(int nId, int nOpacity);
    void sScaled(int nId, int nScaled);
    void sText(int nId, QString text);
    void sFont(int nId, QFont font);
    void sFontSize(int nId, int nFontSize);
    void sFontColor(int nId, QColor color);

private:
    Controls() = default;
};
