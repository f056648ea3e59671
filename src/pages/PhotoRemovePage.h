#pragma once
#include "VideoWorkflowPage.h"

// The removal workflow for photos: the same marking page and bar as for
// videos, a still photo in the preview, one job per photo.
class PhotoRemovePage : public VideoWorkflowPage
{
    Q_OBJECT
public:
    explicit PhotoRemovePage(QWidget* parent = nullptr);
};
