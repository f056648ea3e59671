#pragma once
#include <opencv2/core/mat.hpp>

#include <vector>

// Per-pixel statistics over a set of same-sized samples: how steady the
// edges are and how much the colour moves. Built once per sample set, or
// per run of samples when a box's span is known.
class StillEdges
{
public:
    // `gradX`/`gradY`: each sample's luma gradient (CV_32F); `bgr`: the
    // samples; `use` chooses which of them count (empty: all).
    StillEdges(const std::vector<cv::Mat>& gradX, const std::vector<cv::Mat>& gradY,
               const std::vector<cv::Mat>& bgr, const std::vector<int>& use = {});

    // Length of the mean gradient vector: a steady edge keeps it, edges of
    // moving content cancel out.
    const cv::Mat& steadyStrength() const { return m_strength; }
    // Mean gradient vector, components.
    const cv::Mat& meanX() const { return m_meanX; }
    const cv::Mat& meanY() const { return m_meanY; }
    // Steadiness 0..1: the mean vector's length over the mean length.
    const cv::Mat& steadiness() const { return m_steadiness; }
    // Largest standard deviation of the three colour channels (8-bit units).
    const cv::Mat& colourSpread() const { return m_spread; }

    // Pixels whose edges hold: steady enough and strong enough.
    cv::Mat edgeMask() const;

    static constexpr float kMinSteadiness = 0.55f;
    static constexpr float kMinStrength = 40.0f;
    // Below this spread a pixel's colour counts as constant.
    static constexpr float kConstantSpread = 3.0f;

private:
    cv::Mat m_meanX, m_meanY, m_strength, m_steadiness, m_spread;
};
