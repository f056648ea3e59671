#pragma once
#include <QRect>
#include <QString>
#include <QVector>

#include "base/DelogoArea.h"

// What the live result applies for a set of areas: the delogo chain for the
// player's filter graph and, once the clean-fill analysis is ready, the
// areas the picture hook cleans instead. `hookKey` names those areas and
// their methods, so an unchanged plan is not sent to the engine again.
struct ResultPreviewPlan
{
    QString chain;
    QString hookKey;

    // The rectangles the clean-fill analysis must cover.
    static QVector<QRect> engineRects(const QVector<DelogoArea>& areas);
    // `analysed`: whether the analysis covers engineRects(areas); until it
    // does, delogo stands in for every area. `on`: whether the live result
    // is shown at all.
    static ResultPreviewPlan of(const QVector<DelogoArea>& areas, bool analysed, bool on);

    bool operator==(const ResultPreviewPlan& o) const { return chain == o.chain && hookKey == o.hookKey; }
};
