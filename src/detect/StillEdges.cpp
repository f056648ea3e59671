/*
 * Averages each pixel's gradient vector and colour over the chosen samples. An edge that stays put
 * keeps a mean gradient as long as its mean gradient length, while moving content cancels out.
 */
#include "StillEdges.h"

#include <opencv2/core.hpp>

StillEdges::StillEdges(const std::vector<cv::Mat>& gradX, const std::vector<cv::Mat>& gradY,
                       const std::vector<cv::Mat>& bgr, const std::vector<int>& use)
{
    // An empty list means every sample; all images must share the size of the first gradient.
    std::vector<int> chosen = use;
    if (chosen.empty())
        for (int i = 0; i < static_cast<int>(gradX.size()); ++i)
            chosen.push_back(i);
    const cv::Size size = gradX.front().size();
    cv::Mat sumX = cv::Mat::zeros(size, CV_32F), sumY = sumX.clone(), sumLength = sumX.clone();
    cv::Mat sum = cv::Mat::zeros(size, CV_32FC3), sumSquares = sum.clone();
    cv::Mat length, colour;
    for (int i : chosen) {
        sumX += gradX[i];
        sumY += gradY[i];
        cv::magnitude(gradX[i], gradY[i], length);
        sumLength += length;
        bgr[i].convertTo(colour, CV_32FC3);
        sum += colour;
        sumSquares += colour.mul(colour);
    }
    const double n = static_cast<double>(chosen.size());
    m_meanX = sumX / n;
    m_meanY = sumY / n;
    cv::magnitude(m_meanX, m_meanY, m_strength);
    // Example: (10, 0) in every sample gives 10 / 11 ≈ 0.91, while half (10, 0) and half (-10, 0)
    // gives 0. The added 1 keeps flat pixels from dividing by zero.
    m_steadiness = m_strength / (sumLength / n + 1.0);
    const cv::Mat mean = sum / n;
    cv::Mat variance = sumSquares / n - mean.mul(mean);
    variance = cv::max(variance, 0.0);
    cv::sqrt(variance, variance);
    std::vector<cv::Mat> channels;
    cv::split(variance, channels);
    // Per pixel, the largest colour standard deviation of the three channels.
    m_spread = cv::max(cv::max(channels[0], channels[1]), channels[2]);
}

cv::Mat StillEdges::edgeMask() const
{
    // The mask is 255 where both thresholds are exceeded and 0 elsewhere.
    return (m_steadiness > kMinSteadiness) & (m_strength > kMinStrength);
}
