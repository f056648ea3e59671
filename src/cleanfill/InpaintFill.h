#pragma once
#include <opencv2/core.hpp>

// Spatial inpainting (Telea) of the masked pixels from their surroundings.
class InpaintFill
{
public:
    // `mask` is 0/255 over `plane`; the plane is changed in place.
    static void fill(cv::Mat& plane, const cv::Mat& mask);
};
