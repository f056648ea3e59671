#include "ShowVideoWidget.h"

#include <QDateTime>
#include <QOpenGLContext>
#include <QOpenGLShader>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QVector3D>
#include <QGenericMatrix>
#include <cstring>

#include "PreviewLog.h"
#include "base/Letterbox.h"
#include "common/FunctionTransfer.h"

bool VideoKeepAspectRatio = true;

namespace {

constexpr GLuint kVertexAttr = 3;
constexpr GLuint kTextureAttr = 4;

const float kFullQuad[8] = {-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};
// Same vertex order as the quad; t = 0 at the top so the first picture row
// is drawn at the top of the view.
const float kTextureCoords[8] = {0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f};

const char* const kVertexSource =
    "attribute vec4 vertexIn;\n"
    "attribute vec2 textureIn;\n"
    "varying vec2 textureOut;\n"
    "void main(void)\n"
    "{\n"
    "    gl_Position = vertexIn;\n"
    "    textureOut = textureIn;\n"
    "}\n";

// The samples are first moved to zero black and centred chroma (offset),
// scaled to full range, then turned to RGB by the picture's matrix.
const char* const kFragmentSource =
    "#ifdef GL_ES\n"
    "precision mediump float;\n"
    "#endif\n"
    "varying vec2 textureOut;\n"
    "uniform sampler2D tex_y;\n"
    "uniform sampler2D tex_u;\n"
    "uniform sampler2D tex_v;\n"
    "uniform mat3 yuvToRgb;\n"
    "uniform vec3 yuvOffset;\n"
    "void main(void)\n"
    "{\n"
    "    vec3 yuv = vec3(texture2D(tex_y, textureOut).r,\n"
    "                    texture2D(tex_u, textureOut).r,\n"
    "                    texture2D(tex_v, textureOut).r) - yuvOffset;\n"
    "    gl_FragColor = vec4(clamp(yuvToRgb * yuv, 0.0, 1.0), 1.0);\n"
    "}\n";

// Column-major YUV->RGB for 8-bit samples already offset: the range scale
// (255/219 luma, 255/224 chroma when limited) folded into the coefficients.
void yuvMatrix(VideoFrame::Matrix matrix, bool fullRange, float out[9], float offset[3])
{
    double kr = 0.299, kb = 0.114;
    if (matrix == VideoFrame::Bt709) {
        kr = 0.2126;
        kb = 0.0722;
    }
    const double kg = 1.0 - kr - kb;
    const double ys = fullRange ? 1.0 : 255.0 / 219.0;
    const double cs = fullRange ? 1.0 : 255.0 / 224.0;
    const double rv = 2.0 * (1.0 - kr);
    const double bu = 2.0 * (1.0 - kb);
    const double gu = -bu * kb / kg;
    const double gv = -rv * kr / kg;
    const double m[9] = {ys, ys, ys, 0.0, gu * cs, bu * cs, rv * cs, gv * cs, 0.0};
    for (int i = 0; i < 9; ++i)
        out[i] = float(m[i]);
    offset[0] = fullRange ? 0.0f : 16.0f / 255.0f;
    offset[1] = offset[2] = 128.0f / 255.0f;
}

} // namespace

ShowVideoWidget::ShowVideoWidget(QWidget* parent)
    : QOpenGLWidget(parent)
    , keepAspect(VideoKeepAspectRatio)
    , self(this)
{
    std::memcpy(vertices, kFullQuad, sizeof(vertices));
}

ShowVideoWidget::~ShowVideoWidget()
{
    // QOpenGLWidget destroys the context after this destructor has run; the
    // slot must not be reached on a half-destroyed object.
    if (context())
        disconnect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &ShowVideoWidget::releaseGL);
    releaseGL();
}

void ShowVideoWidget::presentFrame(std::shared_ptr<VideoFrame> newFrame)
{
    const QPointer<ShowVideoWidget> target = self;
    FunctionTransfer::runInMainThread([target, newFrame]() {
        if (target)
            target->showFrame(newFrame);
    });
}

void ShowVideoWidget::showFrame(std::shared_ptr<VideoFrame> newFrame)
{
    const int width = newFrame ? newFrame->width : 0;
    const int height = newFrame ? newFrame->height : 0;
    if ((videoWidth < 1 || videoHeight < 1 || width != videoWidth || height != videoHeight)
        && width > 0 && height > 0) {
        videoWidth = width;
        videoHeight = height;
        // No GL context is current here; refit at the next paint.
        m_verticesStale = true;
    }
    recordActivity();
    frame = std::move(newFrame);
    update();
    if (parentWidget())
        parentWidget()->update();
}

void ShowVideoWidget::initializeGL()
{
    glReady = true;
    initializeOpenGLFunctions();
    glEnable(GL_DEPTH_TEST);

    // Re-parenting into another window or closing it replaces the context;
    // our GL objects have to go with the old one.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &ShowVideoWidget::releaseGL,
            Qt::UniqueConnection);

    vertexShader = new QOpenGLShader(QOpenGLShader::Vertex);
    vertexShader->compileSourceCode(kVertexSource);
    fragmentShader = new QOpenGLShader(QOpenGLShader::Fragment);
    fragmentShader->compileSourceCode(kFragmentSource);

    program = new QOpenGLShaderProgram();
    program->addShader(vertexShader);
    program->addShader(fragmentShader);
    program->bindAttributeLocation("vertexIn", kVertexAttr);
    program->bindAttributeLocation("textureIn", kTextureAttr);
    program->link();
    program->bind();
    uniformY = program->uniformLocation("tex_y");
    uniformU = program->uniformLocation("tex_u");
    uniformV = program->uniformLocation("tex_v");
    uniformMatrix = program->uniformLocation("yuvToRgb");
    uniformOffset = program->uniformLocation("yuvOffset");

    std::memcpy(vertices, kFullQuad, sizeof(vertices));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    setAttributePointers();

    textureY = new QOpenGLTexture(QOpenGLTexture::Target2D);
    textureU = new QOpenGLTexture(QOpenGLTexture::Target2D);
    textureV = new QOpenGLTexture(QOpenGLTexture::Target2D);
    textureY->create();
    textureU->create();
    textureV->create();
    m_idY = textureY->textureId();
    m_idU = textureU->textureId();
    m_idV = textureV->textureId();

    // A fresh context may not get a resize call (re-parenting does not).
    m_verticesStale = true;
}

void ShowVideoWidget::releaseGL()
{
    if (!program && !textureY)
        return;
    makeCurrent();
    delete textureY;
    delete textureU;
    delete textureV;
    textureY = textureU = textureV = nullptr;
    m_idY = m_idU = m_idV = 0;
    delete program;
    program = nullptr;
    delete vertexShader;
    delete fragmentShader;
    vertexShader = fragmentShader = nullptr;
    uniformY = uniformU = uniformV = uniformMatrix = uniformOffset = -1;
    doneCurrent();
    glReady = false;
}

void ShowVideoWidget::resizeGL(int width, int height)
{
    recordActivity();
    if (height == 0)
        height = 1;
    glViewport(0, 0, width, height);
    updateVertices(width, height);
}

void ShowVideoWidget::updateVertices(int width, int height)
{
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    m_verticesStale = false;

    const int64_t vw = videoWidth;
    const int64_t vh = videoHeight;
    if (vw < 1 || vh < 1 || !VideoKeepAspectRatio || width < 1 || height < 1) {
        std::memcpy(vertices, kFullQuad, sizeof(vertices));
        offsetX = 0.0f;
        offsetY = 0.0f;
    } else {
        // The same fit the overlay layer maps its boxes with; the bars are
        // whole pixels of the framebuffer.
        const QRect picture = Letterbox(QSize(int(vw), int(vh)), QSize(width, height)).pictureRect();
        offsetX = static_cast<float>(picture.x()) / width;
        offsetY = static_cast<float>(picture.y()) / height;
        const float x0 = 2.0f * offsetX - 1.0f;
        const float y0 = 2.0f * offsetY - 1.0f;
        const float quad[8] = {x0, y0, -x0, y0, x0, -y0, -x0, -y0};
        std::memcpy(vertices, quad, sizeof(vertices));
    }
    setAttributePointers();
}

void ShowVideoWidget::setAttributePointers()
{
    // Client-side arrays: no buffer object may be bound.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(kVertexAttr, 2, GL_FLOAT, GL_FALSE, 0, vertices);
    glVertexAttribPointer(kTextureAttr, 2, GL_FLOAT, GL_FALSE, 0, kTextureCoords);
    glEnableVertexAttribArray(kVertexAttr);
    glEnableVertexAttribArray(kTextureAttr);
}

void ShowVideoWidget::paintGL()
{
    recordActivity();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (keepAspect != VideoKeepAspectRatio) {
        keepAspect = VideoKeepAspectRatio;
        m_verticesStale = true;
    }
    if (m_verticesStale) {
        const QSize size = framebufferSize();
        updateVertices(size.width(), size.height());
    }

    // Plane sizes come from the recorded picture size; a frame that does not
    // match it (zero or negative size) is not drawn rather than read past
    // its buffer.
    if (!frame || !frame->buffer || videoWidth < 1 || videoHeight < 1
        || frame->width != videoWidth || frame->height != videoHeight || !program
        || !program->isLinked())
        return;

    program->bind();
    setAttributePointers();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    const uint8_t* buffer = frame->buffer;
    const size_t lumaSize = static_cast<size_t>(videoWidth) * videoHeight;
    const int chromaWidth = videoWidth / 2;
    const int chromaHeight = videoHeight / 2;
    uploadPlane(m_idY, 0, videoWidth, videoHeight, buffer);
    uploadPlane(m_idU, 1, chromaWidth, chromaHeight, buffer + lumaSize);
    uploadPlane(m_idV, 2, chromaWidth, chromaHeight, buffer + lumaSize * 5 / 4);
    program->setUniformValue(uniformY, 0);
    program->setUniformValue(uniformU, 1);
    program->setUniformValue(uniformV, 2);
    float matrix[9];
    float offset[3];
    yuvMatrix(frame->matrix, frame->fullRange, matrix, offset);
    program->setUniformValue(uniformMatrix, QMatrix3x3(matrix).transposed());
    program->setUniformValue(uniformOffset, QVector3D(offset[0], offset[1], offset[2]));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    program->release();
    glActiveTexture(GL_TEXTURE0);
}

void ShowVideoWidget::uploadPlane(GLuint textureId, int unit, int width, int height,
                                  const uint8_t* pixels)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, textureId);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RED, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

QSize ShowVideoWidget::framebufferSize() const
{
    // Matches the size QOpenGLWidget hands to resizeGL.
    return size() * devicePixelRatioF();
}

void ShowVideoWidget::recordActivity()
{
    lastActivity = QDateTime::currentMSecsSinceEpoch();
}
