/*
 * Splits the areas between the delogo filter chain and the picture hook: areas set to delogo, and
 * every area until the analysis is ready, go to the chain, and the rest only name themselves in
 * hookKey.
 */
#include "ResultPreviewPlan.h"

QVector<QRect> ResultPreviewPlan::engineRects(const QVector<DelogoArea>& areas)
{
    QVector<QRect> rects;
    for (const DelogoArea& a : areas)
        if (a.method != CleanFillMethod::Delogo)
            rects.append(a.rect);
    return rects;
}

ResultPreviewPlan ResultPreviewPlan::of(const QVector<DelogoArea>& areas, bool analysed, bool on)
{
    ResultPreviewPlan plan;
    // Off leaves both strings empty.
    if (!on)
        return plan;
    QVector<DelogoArea> chained;
    for (const DelogoArea& a : areas) {
        if (a.method == CleanFillMethod::Delogo || !analysed)
            chained.append(a);
        else
            plan.hookKey += a.filterText() + QLatin1Char('/') + cleanFillMethodName(a.method) + QLatin1Char(';');
    }
    plan.chain = DelogoArea::chain(chained);
    return plan;
}
