#pragma once
#include "VideoWorkflowPage.h"

// The addition workflow for photos: the same boxes and panels as for
// videos over a still photo, one job per photo.
class PhotoAddPage : public VideoWorkflowPage
{
    Q_OBJECT
public:
    explicit PhotoAddPage(QWidget* parent = nullptr);
};
