#pragma once
#include <QString>
#include <QStringList>

#include <functional>

// Finds a graphics card that can encode the output: a VA-API render node
// (/dev/dri/renderD*) whose H.264 encoder gets through a one-second test
// encode. Without one the software encoder is used.
namespace GraphicsEncoder {

// Whether the device encodes; the real one runs the ffmpeg program.
using DeviceTest = std::function<bool(const QString& device)>;

// The ffmpeg arguments of the one-second test on `device`.
QStringList testArguments(const QString& device);
// Runs the test; false when ffmpeg fails, cannot start or takes longer than
// `timeoutMs`.
bool encodes(const QString& device, int timeoutMs = 15000);

// The first render node under `folder` that passes `test`, in name order;
// empty when there is none or none passes.
QString find(const QString& folder = QStringLiteral("/dev/dri"), const DeviceTest& test = DeviceTest());

}  // namespace GraphicsEncoder
