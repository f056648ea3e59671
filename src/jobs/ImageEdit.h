#pragma once
#include <QImage>
#include <QVector>

#include "base/DelogoArea.h"
#include "model/OverlayItem.h"

class ImageBlend;

// The edits of one photo, in memory: removal areas filled, watermark boxes
// painted. Shared by the job and the pages' live result, so both show the
// same picture. Any thread (the items' pictures are QImages).
class ImageEdit
{
public:
    // Fills each area (clipped to the picture) from its surroundings. Where
    // the area's method allows unblending and `blend` knows the batch's
    // watermark there, the blend is undone instead and only what it cannot
    // reach is inpainted. `image` is RGB32 or ARGB32, or RGBX64 or RGBA64,
    // whose pixels outside the areas keep all their bits.
    static void removeAreas(QImage& image, const QVector<DelogoArea>& areas, const ImageBlend* blend);

    // Paints the items in order, each scaled to its rectangle with its
    // opacity, as the video overlay blends them; an item with its own file
    // is drawn from that file, upright, at full resolution.
    static void paintItems(QImage& image, const QVector<OverlayItem>& items);

private:
    static void removeDeep(QImage& image, const QVector<DelogoArea>& areas, const ImageBlend* blend);
};
