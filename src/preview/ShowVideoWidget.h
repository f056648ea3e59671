#pragma once
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPointer>
#include <cstdint>
#include <memory>

#include "player/VideoFrame.h"

class QOpenGLShader;
class QOpenGLShaderProgram;
class QOpenGLTexture;

// Whether pictures keep their aspect ratio (black bars) or are stretched over
// the whole view. GUI thread only.
extern bool VideoKeepAspectRatio;

// Draws the newest I420 picture with a YUV->RGB shader (the picture's own
// matrix and range), fitted into the widget with black bars. Every member below is owned by the GUI thread; the only
// entry used from other threads is presentFrame().
class ShowVideoWidget : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT
public:
    explicit ShowVideoWidget(QWidget* parent = nullptr);
    ~ShowVideoWidget() override;

    // Any thread. Hands the frame to the GUI thread without waiting; frames
    // are not queued, so a busy GUI thread only ever shows the newest one.
    // Frames still in transit when the view is deleted are dropped; the
    // caller's thread must have stopped calling before the view is deleted.
    void presentFrame(std::shared_ptr<VideoFrame> newFrame);
    // GUI thread: shows newFrame at once; null shows black.
    void showFrame(std::shared_ptr<VideoFrame> newFrame);

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

    // Recomputes the drawn quad for a framebuffer of W x H pixels. Issues GL
    // calls, so it runs only inside the GL callbacks above.
    void updateVertices(int width, int height);

private:
    void releaseGL();
    void setAttributePointers();
    void uploadPlane(GLuint textureId, int unit, int width, int height, const uint8_t* pixels);
    QSize framebufferSize() const;
    void recordActivity();

    std::shared_ptr<VideoFrame> frame;
    int32_t videoWidth = 0;
    int32_t videoHeight = 0;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    // Read by GL at draw time through the attribute pointer.
    float vertices[8];
    bool glReady = false;
    // A new picture size arrived outside the GL callbacks; the quad is refitted
    // at the next paint.
    bool m_verticesStale = false;
    bool keepAspect;

    QOpenGLShaderProgram* program = nullptr;
    QOpenGLShader* vertexShader = nullptr;
    QOpenGLShader* fragmentShader = nullptr;
    QOpenGLTexture* textureY = nullptr;
    QOpenGLTexture* textureU = nullptr;
    QOpenGLTexture* textureV = nullptr;
    GLuint m_idY = 0;
    GLuint m_idU = 0;
    GLuint m_idV = 0;
    int32_t uniformY = -1;
    int32_t uniformU = -1;
    int32_t uniformV = -1;
    int32_t uniformMatrix = -1;
    int32_t uniformOffset = -1;

    int64_t lastActivity = 0;

    // Set once in the constructor and only copied afterwards (also by
    // presentFrame on other threads); the posted work checks it on the GUI
    // thread so a frame arriving after the view is gone is dropped.
    const QPointer<ShowVideoWidget> self;
};
