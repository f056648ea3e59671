/*
 * Every method re-emits its arguments unchanged as the matching signal on the single instance.
 * Senders and listeners therefore need only this object, not each other, and each listener filters
 * by nId.
 */
#include "Controls.h"

// The instance is never deleted, so connections made to it stay valid until the process exits.
Controls* Controls::instance()
{
    // Created on first use and kept for the life of the process.
    static Controls* self = new Controls();
    return self;
}

void Controls::widgetDelete() { emit sWidgetDelete(); }

void Controls::widgetValue(int nId, int nType, double fScaled, int nOpacity)
{
    emit sWidgetValue(nId, nType, fScaled, nOpacity);
}

void Controls::textValueChange(int nId, QString text, QFont font, int nFontSize, QColor color,
                               int nOpacity)
{
    emit sTextValueChange(nId, text, font, nFontSize, color, nOpacity);
}

void Controls::opacity(int nId, int nOpacity) { emit sOpacity(nId, nOpacity); }
void Controls::scaled(int nId, int nScaled) { emit sScaled(nId, nScaled); }
void Controls::text(int nId, QString text) { emit sText(nId, text); }
void Controls::font(int nId, QFont font) { emit sFont(nId, font); }
void Controls::fontSize(int nId, int nFontSize) { emit sFontSize(nId, nFontSize); }
void Controls::fontColor(int nId, QColor color) { emit sFontColor(nId, color); }
